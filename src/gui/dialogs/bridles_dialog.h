#pragma once
// `frmbridles`: how many bridles rows C and B use. The lists offer only the counts the window's
// field arrays can hold; the dialog itself applies nothing.

#include <QCheckBox>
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
    // Whether OK fits the lengths of the rows it changes to the profiles they had.
    bool keep_profile() const { return keep_profile_->isChecked(); }

private:
    QComboBox* c_list_;
    QComboBox* b_list_;
    QCheckBox* keep_profile_;
};

}  // namespace hxr4c
