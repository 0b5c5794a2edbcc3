#pragma once
// The help page shown inside the program, so that help works where no web browser is installed.
// Links within the page and to other pages beside it are followed here; an address outside them
// (the web, mail) goes to the desktop's viewer.

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace hxr4c {

class HelpWindow final : public QWidget {
public:
    explicit HelpWindow(std::function<void(const QUrl&)> open_outside, QWidget* parent = nullptr);

    // Shows the page, a local HTML file, and brings the window to the front.
    void show_page(const QUrl& page);

private:
    void follow(const QUrl& link);

    QTextBrowser* browser_;
    std::function<void(const QUrl&)> open_outside_;
};

}  // namespace hxr4c
