// The attachments screen's part of saving and closing a project: the check that every
// attachment has its file, the copies of the linked files into the project folder, the stored
// tabs and the emptying when the project closes.
#include "u_bijlagenscherm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTabBar>

#include "advstringgrid.h"
#include "common/gridmemo.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"

namespace {

constexpr int eerste_bijlagekolom = 9;

const QString gekopieerd = QStringLiteral("copy");
const QString geupload = QStringLiteral("uploaded");

bool een_bestand_voor_tab(const GridModel& m)
{
    return m.cell(4, 5) == QLatin1String("e");
}

// A source cell that says the file already stands in the project folder or on the portal.
bool al_opgeslagen(const QString& bron)
{
    return bron == gekopieerd || bron == geupload;
}

// Copies bron to doel. The copy is written beside doel and takes its place only when it is
// complete, so a failure leaves an older copy as it was. A source that is the target itself
// needs no copy.
bool kopieer(const QString& bron, const QString& doel, QString* reden)
{
    const QFileInfo bronInfo(bron);
    if (bron.isEmpty() || !bronInfo.isFile()) {
        *reden = QStringLiteral("het bestand is niet gevonden");
        return false;
    }
    const QFileInfo doelInfo(doel);
    if (doelInfo.exists() && bronInfo.canonicalFilePath() == doelInfo.canonicalFilePath())
        return true;
    if (!QDir().mkpath(doelInfo.absolutePath())) {
        *reden = QStringLiteral("de map %1 kon niet gemaakt worden")
                     .arg(QDir::toNativeSeparators(doelInfo.absolutePath()));
        return false;
    }
    QFile in(bron);
    if (!in.open(QIODevice::ReadOnly)) {
        *reden = QStringLiteral("het bestand kon niet gelezen worden");
        return false;
    }
    QSaveFile uit(doel);
    if (!uit.open(QIODevice::WriteOnly)) {
        *reden = QStringLiteral("de kopie kon niet geschreven worden");
        return false;
    }
    constexpr qint64 blok = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray data = in.read(blok);
        if (data.isEmpty() && in.error() != QFileDevice::NoError) {
            uit.cancelWriting();
            *reden = QStringLiteral("het bestand kon niet gelezen worden");
            return false;
        }
        if (uit.write(data) != data.size()) {
            uit.cancelWriting();
            *reden = QStringLiteral("de kopie kon niet geschreven worden");
            return false;
        }
    }
    if (!uit.commit()) {
        *reden = QStringLiteral("de kopie kon niet geschreven worden");
        return false;
    }
    return true;
}

} // namespace

bool Tf_bijlagenscherm::controle_op_aanwezigheid_bestanden()
{
    for (int i = 0; i < gridlist.size(); ++i) {
        const GridModel& m = gridlist.at(i)->model();
        const QString tabnaam = m.cell(1, 3);
        QString melding;
        if (!een_bestand_voor_tab(m)) {
            for (int c = eerste_bijlagekolom; c < m.colCount() && melding.isEmpty(); ++c)
                if (!m.cell(c, 6).isEmpty() && m.cell(c, 8).isEmpty())
                    melding = QStringLiteral("In de tab ") + tabnaam +
                              QStringLiteral(" ontbreken gekoppelde bestanden");
        } else if (m.cell(5, 5).isEmpty()) {
            melding = QStringLiteral("Aan de tab ") + tabnaam +
                      QStringLiteral(" is geen bestand voor hele tab gekoppeld");
        }
        if (!melding.isEmpty()) {
            // The screen is shown next; it opens on the tab that needs the file.
            if (i < TabSet1->count())
                TabSet1->setCurrentIndex(i);
            Dialogs::error(melding, this);
            return false;
        }
    }
    return true;
}

void Tf_bijlagenscherm::bestanden_bijlagenscherm_opslaan(const QString& projectmap,
                                                         QStringList& mislukt)
{
    for (AdvStringGrid* g : std::as_const(gridlist)) {
        GridModel& m = g->model();
        const QString tabnaam = m.cell(1, 3);
        const QDir tabmap(
            QDir(projectmap).filePath(QStringLiteral("projectdocumenten/") + tabnaam));
        // One attachment: the cell with its source path and the cell with its file name.
        auto opslaan = [&](int bronkolom, int bronrij, const QString& bestandsnaam) {
            const QString bron = m.cell(bronkolom, bronrij);
            if (al_opgeslagen(bron))
                return;
            QString reden;
            if (bestandsnaam.isEmpty())
                reden = QStringLiteral("er is geen bestandsnaam");
            else if (kopieer(bron, tabmap.filePath(bestandsnaam), &reden))
                m.setCell(bronkolom, bronrij, gekopieerd);
            if (!reden.isEmpty())
                mislukt << QStringLiteral("%1: %2 (%3)")
                               .arg(tabnaam, QDir::toNativeSeparators(bron), reden);
        };
        if (een_bestand_voor_tab(m)) {
            opslaan(3, 5, m.cell(6, 5));
            continue;
        }
        for (int c = eerste_bijlagekolom; c < m.colCount(); ++c)
            if (!m.cell(c, 6).isEmpty())
                opslaan(c, 4, m.cell(c, 8));
    }
}

bool Tf_bijlagenscherm::bijlagenscherm_opslaan(LocalDatabase& db, QString* fout)
{
    auto mislukt = [&] {
        if (fout)
            *fout = QStringLiteral("De bijlagen konden niet opgeslagen worden: ") + db.lastError();
        return false;
    };
    LocalDatabase::Transaction transactie(db);
    if (!transactie.isActive() || !db.exec(QStringLiteral("delete from bijlagenscherm")))
        return mislukt();
    // Row 0 holds the attachment numbers by which the register's e-mails name the
    // attachments; they stay with their column when columns are removed, so they are stored.
    GridFiles::MemoOptions opties;
    opties.firstRow = 0;
    for (int i = 0; i < gridlist.size(); ++i) {
        const GridModel& m = gridlist.at(i)->model();
        if (!db.exec(
                QStringLiteral("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)"),
                {i, tekst::schone(m.cell(1, 3)), gridmemo::opslagtekst(m, opties)}))
            return mislukt();
    }
    if (!transactie.commit())
        return mislukt();
    return true;
}

void Tf_bijlagenscherm::leegmaken()
{
    const QList<AdvStringGrid*> grids = gridlist;
    gridlist.clear();
    {
        const QSignalBlocker blokkade(TabSet1);
        while (TabSet1->count() > 0)
            TabSet1->removeTab(0);
    }
    TabSet1->setVisible(false);
    qDeleteAll(grids);
}
