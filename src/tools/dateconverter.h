#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vz::ui {

// The date converter: a typed date to the game's day number on request, and a day number, decimal or
// hexadecimal, to its date at every change. It keeps its fields from one showing to the next.
class TDateConverterForm : public QDialog
{
    Q_OBJECT

public:
    explicit TDateConverterForm(QWidget *parent = nullptr);

    // The last number text that converted, in either number field; empty until one did.
    const QString &lastValidText() const { return m_lastValidText; }

public slots:
    void ConvertButtonClick();
    void DateMaskEditChange();
    void DecimalEditChange();
    void HexadecimalEditChange();

protected:
    // The signal of an incomplete date; tests count it.
    virtual void beep();

private:
    void retranslateUi();
    void showInitialResults();
    // A number field's change: prefix is put before the text to read it.
    void numberEditChange(QLineEdit *edit, const QString &prefix);

    QString m_lastValidText;

    QGroupBox *m_dateGroupBox = nullptr;
    QLineEdit *m_dateMaskEdit = nullptr;
    QPushButton *m_convertButton = nullptr;
    QLabel *m_decimalLabel = nullptr;
    QLabel *m_hexadecimalLabel = nullptr;
    QLabel *m_stringLabel = nullptr;
    QGroupBox *m_numberGroupBox = nullptr;
    QLineEdit *m_decimalEdit = nullptr;
    QLineEdit *m_hexadecimalEdit = nullptr;
    QLabel *m_dateLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace vz::ui
