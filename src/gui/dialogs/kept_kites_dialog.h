#pragma once
// File > Reopen a kite…: the kept sessions, the newest first, each with the time it was last
// written, its master size, its bridling and its counts. The dialog itself brings nothing back.

#include <QDialog>
#include <QString>
#include <vector>

class QListWidget;

namespace hxr4c {

struct KeptKiteRow {
    QString path;
    QString text;  // what the list shows
};

class KeptKitesDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeptKitesDialog(const std::vector<KeptKiteRow>& rows, QWidget* parent = nullptr);

    // The chosen session's file; empty when nothing is chosen.
    QString chosen_path() const;
    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};

}  // namespace hxr4c
