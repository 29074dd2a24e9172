/*
 * Converts dates to the game's day numbers and back, in a dialog with two halves. A masked date is
 * checked at every change, and only a full set of six digits enables the button whose click
 * converts it. A number, decimal or hexadecimal, is converted as it is typed; both fields go
 * through numberEditChange and share one last valid text to fall back on. The constructor must
 * create and name the children before retranslateUi looks them up.
 */
#include "tools/dateconverter.h"

#include "campaign/dateconversion.h"
#include "campaign/gamedate.h"
#include "campaign/regionalformat.h"
#include "widgets/retranslation.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vz::ui {

namespace {

// The mask and ConvertButtonClick must agree on this character: the field shows it for a missing
// digit, and the click turns it into a space.
constexpr QChar MaskBlank = QLatin1Char('_');

// Three pairs of digits with the system's date separator between them; '9' lets a digit stay blank
// so that the change handler, not the field, tells the user what is missing.
QString dateMask(QChar separator)
{
    // The backslash makes the separator a literal, whatever it means in a Qt mask. With '/' the
    // mask is 99\/99\/99;_ and the empty field shows __/__/__.
    const QString escaped = QLatin1Char('\\') + separator;
    return QStringLiteral("99") + escaped + QStringLiteral("99") + escaped + QStringLiteral("99;") + MaskBlank;
}

// Fits only the layout of dateMask, pairs of digits with one-character separators: positions 0, 1,
// 3, 4, 6 and 7 are digits, 2 and 5 separators.
bool isDigitPosition(int position)
{
    return position % 3 != 2;
}

} // namespace

TDateConverterForm::TDateConverterForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDateConverterForm"));
    setFixedSize(400, 256);

    m_dateGroupBox = make<QGroupBox>(this, "GroupBox2", QRect(8, 8, 188, 202));
    m_dateMaskEdit = make<QLineEdit>(m_dateGroupBox, "DateMaskEdit", QRect(10, 26, 80, 22));
    m_dateMaskEdit->setInputMask(dateMask(RegionalFormat().dateSeparator()));
    m_convertButton = button(m_dateGroupBox, "ConvertButton", QString(), QRect(98, 24, 80, 26));
    m_convertButton->setEnabled(false);
    m_convertButton->setAutoDefault(false);
    label(m_dateGroupBox, "Label5", QString(), QRect(10, 58, 168, 16));
    m_decimalLabel = label(m_dateGroupBox, "DecimalLabel", QString(), QRect(10, 76, 168, 20));
    label(m_dateGroupBox, "Label3", QString(), QRect(10, 102, 168, 16));
    m_hexadecimalLabel = label(m_dateGroupBox, "HexadecimalLabel", QString(), QRect(10, 120, 168, 20));
    label(m_dateGroupBox, "Label2", QString(), QRect(10, 146, 168, 16));
    m_stringLabel = label(m_dateGroupBox, "StringLabel", QString(), QRect(10, 164, 168, 20));

    m_numberGroupBox = make<QGroupBox>(this, "GroupBox1", QRect(204, 8, 188, 202));
    label(m_numberGroupBox, "Label1", QString(), QRect(10, 26, 168, 16));
    m_decimalEdit = make<QLineEdit>(m_numberGroupBox, "DecimalEdit", QRect(10, 44, 120, 22));
    m_decimalEdit->setMaxLength(7);
    label(m_numberGroupBox, "Label4", QString(), QRect(10, 76, 168, 16));
    m_hexadecimalEdit = make<QLineEdit>(m_numberGroupBox, "HexadecimalEdit", QRect(10, 94, 120, 22));
    // Seven digits reach at most FFFFFFF, or 268435455, which fits a signed 32-bit integer.
    m_hexadecimalEdit->setMaxLength(7);
    m_hexadecimalEdit->setText(QStringLiteral("24"));
    m_dateLabel = label(m_numberGroupBox, "DateLabel", QString(), QRect(10, 134, 168, 20));

    m_closeButton = rejectButton(this, "BitBtn1", QString(), QRect(296, 220, 96, 28));

    // Connected after the initial texts: setting them is no change.
    connect(m_convertButton, &QPushButton::clicked, this, &TDateConverterForm::ConvertButtonClick);
    connect(m_dateMaskEdit, &QLineEdit::textChanged, this, &TDateConverterForm::DateMaskEditChange);
    connect(m_decimalEdit, &QLineEdit::textChanged, this, &TDateConverterForm::DecimalEditChange);
    connect(m_hexadecimalEdit, &QLineEdit::textChanged, this, &TDateConverterForm::HexadecimalEditChange);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TDateConverterForm::retranslateUi()
{
    setWindowTitle(tr("Date Converter"));
    m_dateGroupBox->setTitle(tr("Date to number"));
    m_convertButton->setText(tr("Convertir"));
    for (const char *name : {"Label5", "Label1"})
        childNamed<QLabel>(this, name)->setText(tr("Décimal"));
    for (const char *name : {"Label3", "Label4"})
        childNamed<QLabel>(this, name)->setText(tr("Hexadécimal"));
    childNamed<QLabel>(this, "Label2")->setText(tr("Chaîne représentant la date"));
    showInitialResults();
    m_numberGroupBox->setTitle(tr("Number to date"));
    setPlaceholder(m_dateLabel, tr("Date"));
    m_closeButton->setText(tr("&Fermer"));
}

void TDateConverterForm::showInitialResults()
{
    setPlaceholder(m_decimalLabel, tr("Décimal"));
    setPlaceholder(m_hexadecimalLabel, tr("Hexadécimal"));
    setPlaceholder(m_stringLabel, tr("Chaîne"));
}

void TDateConverterForm::beep()
{
    QApplication::beep();
}

void TDateConverterForm::ConvertButtonClick()
{
    // The field's blanks read as spaces, so an incomplete date is read as typed.
    const QString text = m_dateMaskEdit->displayText().replace(MaskBlank, QLatin1Char(' '));
    const auto converted = convertTypedDate(text, RegionalFormat());
    // Six digits need not make a date. The button then stays off until an edit again leaves every
    // digit filled.
    if (!converted) {
        m_convertButton->setEnabled(false);
        return;
    }
    m_decimalLabel->setText(converted->decimal);
    m_hexadecimalLabel->setText(converted->hex);
    m_stringLabel->setText(converted->string);
}

void TDateConverterForm::DateMaskEditChange()
{
    // An invalid QVariant removes the dynamic property. This comes before the placeholders are set
    // again, so that results of the earlier date do not stay beside a changed one.
    for (QLabel *result : {m_decimalLabel, m_hexadecimalLabel, m_stringLabel})
        result->setProperty("vazavodPlaceholder", QVariant());
    showInitialResults();

    const QString shown = m_dateMaskEdit->displayText();
    int firstBlank = -1;
    // The displayed text keeps blanks in place, so an index here is also a cursor position:
    // 12/0_/18 stops at 4, since 4 % 3 is 1 and '_' is no digit.
    for (int i = 0; i < shown.size(); ++i) {
        if (isDigitPosition(i) && !shown.at(i).isDigit()) {
            firstBlank = i;
            break;
        }
    }
    if (firstBlank < 0) {
        m_convertButton->setEnabled(true);
        return;
    }
    beep();
    m_dateMaskEdit->setFocus();
    m_dateMaskEdit->setCursorPosition(firstBlank);
    m_convertButton->setEnabled(false);
}

void TDateConverterForm::DecimalEditChange()
{
    numberEditChange(m_decimalEdit, QString());
}

void TDateConverterForm::HexadecimalEditChange()
{
    numberEditChange(m_hexadecimalEdit, QStringLiteral("$"));
}

void TDateConverterForm::numberEditChange(QLineEdit *edit, const QString &prefix)
{
    const QString text = edit->text();
    // An emptied field leaves the date and the last valid text as they are. This also ends the
    // nested call made when the text restored below is empty.
    if (text.isEmpty())
        return;
    // Hexadecimal 24 is read as $24, day number 36; the decimal field passes an empty prefix.
    const auto dayNumber = parseFieldInteger(prefix + text);
    // If the restored text differs, setText emits textChanged at once: this method runs again
    // inside the call and shows the date of the restored text before the cursor moves to the end.
    if (!dayNumber) {
        // Setting the text it already holds is no change, so a restored text that fails here too stays.
        edit->setText(m_lastValidText);
        edit->setCursorPosition(edit->text().size());
        return;
    }
    m_dateLabel->setText(shownDayNumber(*dayNumber, RegionalFormat()));
    // Stored without the prefix and only after a successful parse, since either field may put it
    // back.
    m_lastValidText = text;
}

} // namespace vz::ui
