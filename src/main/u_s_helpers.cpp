// The small routines of the main window that every screen calls through f_s.
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "network.h"
#include "profilefile.h"
#include "shell.h"
#include "systemlocale.h"
#include "u_s.h"

namespace {

// Gives every menu item except separators the height the main window measures for it.
class MenuHoogteStijl : public QProxyStyle {
public:
    // The main window is held through a QPointer. Once the window is destroyed, the style stops
    // overriding heights and returns the base style's sizes.
    explicit MenuHoogteStijl(const Tf_s* s) : QProxyStyle(), hoofdscherm(s) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        // The size starts from the base style, so widths and all other content types stay as they
        // were. Only the height of non-separator menu items is replaced. For example, that height
        // is 22 when the personal profile has no menuhoogte_getal entry.
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem && hoofdscherm) {
            const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
                s.setHeight(hoofdscherm->MeasureItem());
        }
        return s;
    }

private:
    QPointer<const Tf_s> hoofdscherm;
};

} // namespace

QString Tf_s::schone(const QString& tekst) const
{
    return tekst::schone(tekst);
}

QString Tf_s::herstelde(const QString& tekst) const
{
    return tekst::herstelde(tekst);
}

QString Tf_s::windowsnaam(const QString& tekst) const
{
    return tekst::windowsnaam(tekst);
}

QString Tf_s::geschoonde(const QString& pad) const
{
    return tekst::geschoonde(pad);
}

QString Tf_s::converteer_naar_systemdatum(const QString& opgeslagen) const
{
    return tekst::converteer_naar_systemdatum(opgeslagen, SystemLocale::shortDateFormat());
}

QString Tf_s::converteer_vol_naar_systemdatum(const QString& opgeslagen) const
{
    return tekst::converteer_vol_naar_systemdatum(opgeslagen, SystemLocale::shortDateFormat());
}

QString Tf_s::convert_naar_pellastodatum(const QString& systeemdatum) const
{
    return tekst::convert_naar_pellastodatum(systeemdatum, SystemLocale::shortDateFormat());
}

// Switching updates off while vergrendel is true lets a caller make many changes without
// repainting between them. Unlocking switches updates back on and repaints at once, so the widget
// shows its final state right away. A null control is ignored.
void Tf_s::LockControl(QWidget* control, bool vergrendel)
{
    if (!control)
        return;
    if (vergrendel) {
        control->setUpdatesEnabled(false);
        return;
    }
    control->setUpdatesEnabled(true);
    control->repaint();
}

// The form is scaled to the work-area height of its own screen, or of the primary screen when it
// has none; the breedte argument is not used. Example: work area 1040, hoogte 1080, form 800 by
// 600. The factor is about 0.963, the width becomes int(800 × 0.963) = 770, and the height becomes
// 1040 × 600 / 1080 = 577 in integer arithmetic. An equal height or a non-positive hoogte leaves
// the form unchanged.
void Tf_s::ScaleForm(QWidget* form, int /*breedte*/, int hoogte)
{
    if (!form || hoogte <= 0)
        return;
    QScreen* scherm = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    const int werkhoogte = scherm->availableGeometry().height();
    if (werkhoogte == hoogte)
        return;
    // Scale the form so it fits the work area's height, keeping its proportions.
    const double factor = double(werkhoogte) / double(hoogte);
    form->resize(int(form->width() * factor), werkhoogte * form->height() / hoogte);
}

bool Tf_s::ShellExecute_AndWait(const QString& bestand, const QString& parameters)
{
    QString fout;
    if (!Shell::runAndWait(bestand, parameters, &fout)) {
        Dialogs::showMessage(fout);
        return false;
    }
    return true;
}

bool Tf_s::IsConnectedToInternet() const
{
    return Network::isConnectedToInternet();
}

// The item height is read from the Lokaal section of the personal profile, with 22 as the default.
// MenuHoogteStijl calls this for every item it sizes, so the profile is read again each time a
// menu item is measured.
int Tf_s::MeasureItem() const
{
    return ProfileFile(persoonlijke_instellingen)
        .readInteger(QStringLiteral("Lokaal"), QStringLiteral("menuhoogte_getal"), 22);
}

// The custom item height is applied only when the profile's menuhoogte flag is non-zero, and then
// to the menu and, recursively, to every submenu. The style is made once, parented to the window
// so it is freed with it, and shared by all menus.
void Tf_s::ProcessMenu(QMenu* menu)
{
    if (!menu)
        return;
    if (ProfileFile(persoonlijke_instellingen)
            .readInteger(QStringLiteral("Lokaal"), QStringLiteral("menuhoogte"), 0) == 0)
        return;
    if (!menuStijl) {
        menuStijl = new MenuHoogteStijl(this);
        menuStijl->setParent(this);
    }
    menu->setStyle(menuStijl);
    for (QAction* actie : menu->actions())
        if (QMenu* sub = actie->menu())
            ProcessMenu(sub);
}

// The title is built from the program name, then " - naam" when a name is given, then the profile
// name in parentheses unless it is the standard profile. For example, naam "Kade" with profile
// "test" gives "<program> - Kade (test)".
void Tf_s::schermcaption_aanpassen(const QString& naam)
{
    QString caption = QStringLiteral("Pellasto");
    if (!naam.isEmpty())
        caption += QStringLiteral(" - ") + naam;
    if (profielnaam != QStringLiteral("standaardprofiel"))
        caption += QStringLiteral(" (") + profielnaam + QStringLiteral(")");
    setWindowTitle(caption);
}

// Moves the shared connection to another file. The query is closed and cleared first, then the
// connection, so no open result stays on the file being left. The result is that of opening the
// new file; on failure, the connection's lastError holds the reason.
bool Tf_s::database_initialiseren(const QString& pad)
{
    ACRQuery1->close();
    ACRQuery1->clear();
    ACRDatabase1->close();
    return ACRDatabase1->open(pad);
}
