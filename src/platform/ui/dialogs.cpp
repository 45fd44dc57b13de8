/*
 * Sends every message box, file dialog, folder dialog and modal form through one place. Normally
 * it builds and runs the Qt widget with Dutch button labels. When the test script is installed, it
 * records a Shown entry instead and takes the result from the single static ScriptState. Message
 * boxes ask the optional handler first and then the answer queue, path dialogs use the separate
 * path queue, and forms use the form handler. Script::install() must come before the code under
 * test so nothing modal opens; reset() or uninstall() clear the queues and records between tests.
 */
#include "dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace Dialogs {
namespace {

// Process-wide test state, created on first use by script(). answers and paths are taken from the
// front, and shown keeps every recorded call in order.
struct ScriptState {
    bool installed = false;
    QList<Answer> answers;
    QStringList paths;
    QList<Shown> shown;
    std::function<bool(const Shown&, Answer&)> handler;
    std::function<int(QDialog*)> formHandler;
};

ScriptState& script()
{
    static ScriptState s;
    return s;
}

// Message texts use LF CR or CR LF as one break; show them as one line feed.
QString normaliseBreaks(QString text)
{
    // Order matters: "\n\r" and "\r\n" must become one break before lone CRs turn into LFs.
    // Otherwise "a\r\nb" would show an empty line between a and b.
    text.replace("\n\r", "\n");
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Answer negativeAnswer(Buttons buttons)
{
    // The answer an unanswered or closed box gets. An OK-only box has no negative button, so it
    // yields Ok.
    switch (buttons) {
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}

Answer scriptedBox(Shown s)
{
    auto& st = script();
    // Preset to the negative answer, so a handler that returns true without setting a still gives
    // No or Cancel.
    Answer a = negativeAnswer(s.buttons);
    // A handled box is recorded as answered and does not touch the queue, so queued answers stay
    // for the next box.
    if (st.handler && st.handler(s, a)) {
        st.shown.append(s);
        return a;
    }
    if (!st.answers.isEmpty()) {
        a = st.answers.takeFirst();
    } else if (s.buttons != Buttons::Ok) {
        s.answered = false;
    }
    st.shown.append(s);
    return a;
}

QString scriptedPath(Shown s)
{
    auto& st = script();
    QString p;
    // An empty string queued with answerPath() counts as an answered cancel; only an empty queue
    // marks the record unanswered.
    if (!st.paths.isEmpty())
        p = st.paths.takeFirst();
    else
        s.answered = false;
    st.shown.append(s);
    return p;
}

} // namespace

Answer messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                  QWidget* parent, Kind kind)
{
    if (script().installed) {
        Shown s;
        s.what = "message";
        s.kind = kind;
        s.caption = caption;
        s.text = text;
        s.icon = icon;
        s.buttons = buttons;
        return scriptedBox(s);
    }
    QMessageBox box(toQtIcon(icon), caption, normaliseBreaks(text), QMessageBox::NoButton,
                    kind == Kind::Plain ? nullptr : parent);
    switch (buttons) {
    case Buttons::Ok:
        box.addButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.addButton(QMessageBox::Yes)->setText("&Ja");
        box.addButton(QMessageBox::No)->setText("&Nee");
        break;
    case Buttons::OkCancel:
        box.addButton(QMessageBox::Ok);
        box.addButton(QMessageBox::Cancel)->setText("Annuleren");
        break;
    }
    // exec() returns the StandardButton value of the pressed button, which the switch below maps
    // back to an Answer.
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Closing a question box with the window's close button counts as No / Cancel.
    if (buttons != Buttons::Ok && r != QMessageBox::Ok)
        return negativeAnswer(buttons);
    return Answer::Ok;
}

void showMessage(const QString& text)
{
    messageBox(text, QStringLiteral("Pellasto"), Icon::None, Buttons::Ok, nullptr, Kind::Plain);
}

void plainInfo(const QString& text)
{
    messageBox(text, QStringLiteral("informatie"), Icon::Information, Buttons::Ok, nullptr,
               Kind::Plain);
}

void information(const QString& text, QWidget* parent, const QString& caption)
{
    messageBox(text, caption, Icon::Information, Buttons::Ok, parent);
}

void warning(const QString& text, QWidget* parent, const QString& caption)
{
    messageBox(text, caption, Icon::Warning, Buttons::Ok, parent);
}

void error(const QString& text, QWidget* parent, const QString& caption)
{
    messageBox(text, caption, Icon::Error, Buttons::Ok, parent);
}

bool question(const QString& text, QWidget* parent, const QString& caption)
{
    return messageBox(text, caption, Icon::Question, Buttons::YesNo, parent) == Answer::Yes;
}

int execModal(QDialog* dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (script().installed) {
        Shown s;
        s.what = "form";
        s.caption = dialog->windowTitle();
        s.text = dialog->objectName();
        // The form is recorded before the form handler runs, so forms() lists it ahead of any
        // forms or boxes the handler itself opens.
        script().shown.append(s);
        if (script().formHandler)
            return script().formHandler(dialog);
        return QDialog::Rejected;
    }
    return dialog->exec();
}

QString toQtFilter(const QString& filter)
{
    // A Qt-style filter such as "Images (*.png)" has no '|' and passes unchanged.
    if (!filter.contains('|'))
        return filter;
    const QStringList parts = filter.split('|');
    QStringList out;
    // Works on pairs of description and patterns, and a trailing description without patterns is
    // dropped. For example, "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Drop a pattern list the description already carries: "email files(*.iml)".
        desc.remove(QRegularExpression(R"(\s*\([^)]*\)\s*$)"));
        out << QStringLiteral("%1 (%2)").arg(desc, patterns.trimmed());
    }
    return out.join(";;");
}

namespace {

QString runFileDialog(QWidget* parent, const FileDialogOptions& o, bool save)
{
    if (script().installed) {
        Shown s;
        s.what = save ? "save" : "open";
        s.caption = o.title;
        s.text = o.title;
        s.startFolder = o.startFolder;
        s.filter = o.filter;
        return scriptedPath(s);
    }
    QFileDialog dlg(parent, o.title, o.startFolder, toQtFilter(o.filter));
    // Qt's own dialog is forced because the setLabelText() calls below only affect the non-native
    // dialog.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!o.defaultExtension.isEmpty())
        dlg.setDefaultSuffix(o.defaultExtension);
    if (!o.acceptLabel.isEmpty())
        dlg.setLabelText(QFileDialog::Accept, o.acceptLabel);
    if (!o.fileTypeLabel.isEmpty())
        dlg.setLabelText(QFileDialog::FileType, o.fileTypeLabel);
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Zoeken in:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    // Cancelling, or accepting with nothing selected, gives the empty string that callers treat as
    // cancelled.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

} // namespace

QString getOpenFileName(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, false);
}

QString getSaveFileName(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, true);
}

QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& message,
                             const QString& startFolder)
{
    FolderDialogOptions o;
    o.caption = caption;
    o.message = message;
    o.startFolder = startFolder;
    return getExistingDirectory(parent, o);
}

QString getExistingDirectory(QWidget* parent, const FolderDialogOptions& o)
{
    if (script().installed) {
        Shown s;
        s.what = "folder";
        s.caption = o.caption;
        s.text = o.message;
        s.startFolder = o.startFolder;
        return scriptedPath(s);
    }
    QFileDialog dlg(parent, o.caption.isEmpty() ? o.message : o.caption, o.startFolder);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Kiezen"));
    dlg.setLabelText(QFileDialog::LookIn,
                     o.message.isEmpty() ? QStringLiteral("Zoeken in:") : o.message);
    if (!o.startFolder.isEmpty())
        dlg.setDirectory(o.startFolder);
    if (o.folderCheck) {
        // The lambda holds dlg and o by reference; both outlive it because the connection ends
        // with dlg at the close of this function. For each path under the cursor, it enables or
        // disables the Open button of every button box in the dialog according to folderCheck. An
        // empty path leaves the button as it is.
        QObject::connect(&dlg, &QFileDialog::currentChanged, &dlg, [&dlg, &o](const QString& p) {
            if (p.isEmpty())
                return;
            for (auto* box : dlg.findChildren<QDialogButtonBox*>())
                if (auto* ok = box->button(QDialogButtonBox::Open))
                    ok->setEnabled(o.folderCheck(p));
        });
    }
    if (o.placement) {
        // adjustSize() comes first so placement gets the size the dialog will actually show at,
        // not its unsized default.
        dlg.adjustSize();
        dlg.move(o.placement(dlg.size()));
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

// --- script -----------------------------------------------------------------------------

void Script::install()
{
    script().installed = true;
}

void Script::uninstall()
{
    // Clears the queues, the records, both handlers and the installed flag alike.
    script() = ScriptState{};
}

bool Script::installed()
{
    return script().installed;
}

void Script::reset()
{
    // Keeps only the installed flag; the handlers are cleared along with the queues.
    const bool inst = script().installed;
    script() = ScriptState{};
    script().installed = inst;
}

void Script::answer(Answer a)
{
    script().answers.append(a);
}

void Script::answerPath(const QString& p)
{
    script().paths.append(p);
}

QList<Shown> Script::shown()
{
    return script().shown;
}

QList<Shown> Script::unanswered()
{
    QList<Shown> out;
    for (const Shown& s : script().shown)
        if (!s.answered)
            out.append(s);
    return out;
}

void Script::setFormHandler(std::function<int(QDialog*)> handler)
{
    script().formHandler = std::move(handler);
}

QStringList Script::forms()
{
    QStringList out;
    for (const Shown& s : script().shown)
        if (s.what == "form")
            out.append(s.caption);
    return out;
}

QStringList Script::messages()
{
    QStringList out;
    for (const Shown& s : script().shown)
        if (s.what == "message")
            out.append(s.text);
    return out;
}

int Script::pendingAnswers()
{
    // Counts both queues, so a test can check that every queued answer and path was used.
    return int(script().answers.size() + script().paths.size());
}

void Script::setHandler(std::function<bool(const Shown&, Answer&)> handler)
{
    script().handler = std::move(handler);
}

} // namespace Dialogs
