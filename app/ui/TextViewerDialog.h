#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

// Shows one text file read-only in a fixed-pitch font whose size the user chooses.
class TextViewerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextViewerDialog(QWidget* parent = nullptr);

    // Loads the file and names the window after it; a missing or unreadable file shows `missingMessage`
    // in an error box and keeps the earlier text and caption. True when the file was loaded.
    bool ShowFile(const QString& fileName, const QString& missingMessage);
    void LoadTextFileIntoViewer(const QString& fileName);

    void ComboBox1Change(int index);
    void Button1Click() { accept(); }

    QString Text() const;

private:
    QPlainTextEdit* memo_;
    QComboBox* sizes_;
};
