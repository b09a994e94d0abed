/*
 * Builds the guide window on demand and finds it again by object name, so no pointer to it is kept
 * here. With a parent, closing only hides the window and the next call shows the same one; the
 * parent owns it. The About text is put together afresh on each call.
 */
#include "ui/window/help_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "paint/language.h"
#include "storage/program_folder.h"

namespace zirvan::ui {

namespace {

// Gives these free functions a tr(); the class name is the translation context, so renaming it
// would lose the translations.
class HelpMessages {
    Q_DECLARE_TR_FUNCTIONS(HelpMessages)
};

}  // namespace

QString GuidePage(bool hebrew) {
    return hebrew ? QStringLiteral(":/help/guide_he.html") : QStringLiteral(":/help/guide_en.html");
}

QTextBrowser* ShowGuide(QWidget* parent) {
    auto* window = parent != nullptr ? parent->findChild<QDialog*>(QStringLiteral("HelpGuide"),
                                                                   Qt::FindDirectChildrenOnly)
                                     : nullptr;
    if (window == nullptr) {
        window = new QDialog(parent);
        window->setObjectName(QStringLiteral("HelpGuide"));
        window->setWindowTitle(HelpMessages::tr("Guide"));
        window->setModal(false);
        // Without a parent nothing could find or delete the window later, so it deletes itself on
        // closing and each call makes another.
        if (parent == nullptr) {
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        const bool hebrew = HebrewInForce();
        window->setLayoutDirection(hebrew ? Qt::RightToLeft : Qt::LeftToRight);
        auto* layout = new QVBoxLayout(window);
        auto* text = new QTextBrowser(window);
        text->setObjectName(QStringLiteral("GuideText"));
        text->setAccessibleName(HelpMessages::tr("Guide"));
        text->setOpenExternalLinks(false);
        // GuidePage starts with ":/", so the prefix makes a URL such as "qrc:/help/guide_en.html".
        text->setSource(QUrl(QStringLiteral("qrc") + GuidePage(hebrew)));
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        buttons->button(QDialogButtonBox::Close)->setText(HelpMessages::tr("Close"));
        QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        layout->addWidget(buttons);
        // A page of some 70 letters a line, within the screen whatever its scale.
        QSize size(text->fontMetrics().averageCharWidth() * 80, text->fontMetrics().height() * 36);
        // At most nine tenths of the free screen: 1000 pixels of height allow 900.
        if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        }
        window->resize(size);
    }
    window->show();
    // A guide already open behind other windows is not brought forward by show() alone.
    window->raise();
    window->activateWindow();
    return window->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
}

QString AboutText() {
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(ProgramFolder()));
    return HelpMessages::tr(
               "<p><b>ZirvanDate %1</b></p>"
               "<p>Keeps her record of seeings and reckons the days and onot on "
               "which separation is due, by her custom.</p>"
               "<p>Licence: the authors have not chosen a licence yet; all rights "
               "are reserved.</p>"
               "<p>Her record is kept in the folder:<br>%2</p>")
        .arg(QStringLiteral(ZIRVAN_VERSION), folder.toHtmlEscaped());
}

void ShowAbout(QWidget* parent) {
    QMessageBox::about(parent, HelpMessages::tr("About ZirvanDate"), AboutText());
}

}  // namespace zirvan::ui
