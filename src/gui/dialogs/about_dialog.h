#pragma once
// `frmAbout`: the calculator's name, its version, and the author's web address as a link.

#include <QDialog>
#include <functional>

namespace hxr4c {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `open_address` opens the author's web address; the box stays open meanwhile.
    AboutDialog(std::function<void(const QString&)> open_address, QWidget* parent = nullptr);
};

}  // namespace hxr4c
