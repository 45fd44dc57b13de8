#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// Every message box, file dialog, folder dialog and "open with its program" goes
// through this family, so that tests can record what was shown and give the answers.
namespace Dialogs {

enum class Icon { None, Information, Warning, Error, Question };

enum class Buttons { Ok, YesNo, OkCancel };

enum class Answer { Ok, Yes, No, Cancel };

// Which family of box was shown: a plain system box without owner, or one of the
// program's own boxes.
enum class Kind { Plain, Application };

// A message box: caption and icon as given. Line breaks: "\n\r" and "\r\n" both count as
// one line break. Returns the button the user pressed.
Answer messageBox(const QString& text, const QString& caption, Icon icon,
                  Buttons buttons = Buttons::Ok, QWidget* parent = nullptr,
                  Kind kind = Kind::Application);

// Plain system box without owner (Delphi ShowMessage style): caption "Pellasto", no icon.
void showMessage(const QString& text);
// Plain box captioned "informatie" with the information icon.
void plainInfo(const QString& text);
// Application boxes.
void information(const QString& text, QWidget* parent = nullptr,
                 const QString& caption = "Informatie");
void warning(const QString& text, QWidget* parent = nullptr, const QString& caption = "Informatie");
void error(const QString& text, QWidget* parent = nullptr, const QString& caption = "Foutmelding");
// Yes/No question, caption "Vraag", question icon. True when answered Yes.
bool question(const QString& text, QWidget* parent = nullptr, const QString& caption = "Vraag");

// File dialogs. A filter in the original's form "omschrijving|*.ext;*.ext2|..." or Qt's own
// form. Empty result: cancelled.
struct FileDialogOptions {
    QString title;
    QString startFolder;
    QString filter;           // "email files(*.iml)|*.iml" or "Images (*.png)"
    QString defaultExtension; // without the dot
    QString acceptLabel;      // relabelled OK button ("Koppelen"), empty keeps the default
    QString fileTypeLabel;    // relabelled file-type label ("Bestandstype")
};
QString getOpenFileName(QWidget* parent, const FileDialogOptions& options);
QString getSaveFileName(QWidget* parent, const FileDialogOptions& options);
// Folder browse dialog; empty when cancelled.
QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& message,
                             const QString& startFolder);
struct FolderDialogOptions {
    QString caption;
    QString message; // instruction text above the folder tree
    QString startFolder;
    // Where the window goes, given its size; unset leaves it to the window system.
    std::function<QPoint(const QSize&)> placement;
    // Decides whether the accept button is enabled for the folder under the cursor.
    std::function<bool(const QString&)> folderCheck;
};
QString getExistingDirectory(QWidget* parent, const FolderDialogOptions& options);

// Shows a form modally and returns its result (QDialog::Accepted/Rejected or a done() code).
// Under the test script the form is not run: it is recorded (what "form", caption its window
// title, text its object name), the form handler may act on it and gives the result;
// without a handler the result is Rejected.
int execModal(QDialog* dialog);

// Converts "desc|*.a;*.b|desc2|*.c" to Qt's "desc (*.a *.b);;desc2 (*.c)"; Qt filters pass.
QString toQtFilter(const QString& filter);

// ---------------------------------------------------------------------------------------
// Script for tests: when installed, nothing modal is shown. Every call is recorded; the
// answers come from the queue in order. A message box with only an OK button is answered
// OK when the queue is empty; any other unanswered call is recorded as unanswered and gets
// the negative answer (No, Cancel, empty path), and the test that caused it fails.
struct Shown {
    QString what; // "message", "open", "save", "folder"
    Kind kind = Kind::Application;
    QString caption;
    QString text; // message text, or the dialog title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString startFolder;
    QString filter;
    bool answered = true;
};

class Script {
public:
    static void install();
    static void uninstall();
    static bool installed();
    static void reset();                      // forget answers and records
    static void answer(Answer a);             // next box answer
    static void answerPath(const QString& p); // next file or folder dialog answer ("" cancels)
    static QList<Shown> shown();
    static QList<Shown> unanswered();
    static QStringList messages(); // texts of message boxes shown, in order
    static int pendingAnswers();
    // Optional hook: called on every message box before the queue is consulted; may
    // return an answer (e.g. to act while the box is "open").
    static void setHandler(std::function<bool(const Shown&, Answer&)> handler);
    // Acts on a form shown modally (fills fields, presses buttons) and returns its result.
    static void setFormHandler(std::function<int(QDialog*)> handler);
    // Window titles of the forms shown modally, in order.
    static QStringList forms();
};

} // namespace Dialogs
