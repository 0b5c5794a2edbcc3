#include "gui/platform/help_window.h"

#include <QVBoxLayout>

#include "gui/main_window/fit_to_screen.h"

namespace hxr4c {

HelpWindow::HelpWindow(std::function<void(const QUrl&)> open_outside, QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      open_outside_(std::move(open_outside)) {
    setObjectName("help_window");
    // Closing the calculator's window ends the program, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName("help_browser");
    // The browser would try to load a web address as a page of its own.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // A column of text a little narrower than a laptop screen is high.
    // No taller than the screen with its frame: a netbook has 600 pixels in all.
    fit_to_screen(this, QSize(640, 600));
}

void HelpWindow::show_page(const QUrl& page) {
    if (browser_->source() != page) {
        browser_->setSource(page);
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::follow(const QUrl& link) {
    // The browser hands over links resolved against the page: within reach means a local file.
    if (link.isLocalFile()) {
        browser_->setSource(link);
    } else {
        open_outside_(link);
    }
}

}  // namespace hxr4c
