#pragma once
// `frmbridles`: how many bridles rows C and B use. The lists offer only the counts the window's
// field arrays can hold; the dialog itself applies nothing.

#include <QComboBox>
#include <QDialog>

#include "app/bridle_counts.h"

namespace hxr4c {

class BridlesDialog : public QDialog {
    Q_OBJECT
public:
    // `on_open`: the counts the lists show first.
    BridlesDialog(const BridleCountTexts& on_open, QWidget* parent = nullptr);

    // The texts the two lists show.
    std::string C_bridles() const { return c_list_->currentText().toStdString(); }
    std::string B_bridles() const { return b_list_->currentText().toStdString(); }

private:
    QComboBox* c_list_;
    QComboBox* b_list_;
};

}  // namespace hxr4c
