/*
 * Builds the code validation dialog for books or DVDs from a ValidationTable, then, while still in
 * the constructor, scans every record of the table's archive for codes whose Rules::codeKey equals
 * that of the given code. Matching records are listed as "Cod. <code>  <title>" lines, sorted
 * without regard to case. The verdict labels start out saying the code is valid, and check
 * switches them to "not valid" when any record matches or the archive cannot be read. OK reads the
 * verdict back from txtResponso's text, emits validated with ShortString::kYes or kNo, then
 * accepts. done empties the list whatever the result.
 */
#include "CodeValidation.h"

#include "EnterKey.h"
#include "LineBuilder.h"
#include "Looks.h"
#include "MessageBox.h"
#include "Messages.h"
#include "RecordType.h"
#include "ResultList.h"
#include "Rules.h"
#include "ShortString.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString kCodeAtDesign = QStringLiteral("CODICE DA CONVALIDARE:");
const QString kInfo
    = QStringLiteral("Per essere valido, il codice deve essere assegnato ad un unico %1 della biblioteca.");
const QString kExplanation = QStringLiteral("Se il codice non \u00E8 valido, in alto compaiono i dati del %1 "
                                            "a cui lo stesso codice \u00E8 stato assegnato.");
const QString kResultTitle = QStringLiteral("RISULTATO CONVALIDA");
const QString kValid = QStringLiteral("CODICE %1 VALIDO");
const QString kNotValid = QStringLiteral("CODICE %1 NON VALIDO");
const QString kUnique
    = QStringLiteral("Il codice \u00E8 univoco e pu\u00F2 quindi essere assegnato al %1 corrente.");
const QString kNotUnique
    = QStringLiteral("Il codice non \u00E8 univoco e non pu\u00F2 quindi essere assegnato al %1 corrente.");

// A centred label with the given style sheet, at least 34 pixels tall, used for the two heading
// bands: the code caption and the result title.
QLabel* band(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(34);
    return label;
}

} // namespace

const ValidationTable& bookValidation()
{
    using R = TSchedaLibro;
    // Function-local static, built on the first call and returned by reference, so the m_table
    // reference a CodeValidation keeps stays valid to the program's end. Fields follow
    // ValidationTable's order: objectName, caption, word, type, code, title.
    static const ValidationTable table {QStringLiteral("frmConvalida"),
        QStringLiteral(" Convalida codice libro"), QStringLiteral("libro"), &RecordType::of<R>(),
        fieldOf(&R::Codice), fieldOf(&R::Titolo)};
    return table;
}

const ValidationTable& dvdValidation()
{
    using R = TSchedaDVD;
    // The DVD twin of the book table: its word "DVD" fills the %1 of the texts and, upper-cased,
    // the verdicts.
    static const ValidationTable table {QStringLiteral("frmConvalidaDVD"),
        QStringLiteral(" Convalida codice DVD"), QStringLiteral("DVD"), &RecordType::of<R>(),
        fieldOf(&R::Codice), fieldOf(&R::Titolo)};
    return table;
}

CodeValidation::CodeValidation(const ValidationTable& table, const QString& code, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_table(table)
{
    setObjectName(table.objectName);
    setWindowTitle(table.caption);
    setFixedSize(661, 398);
    // btnOKClick rebuilds the verdict texts from m_table.word in the same way to recognise which
    // verdict is shown, so both places must build them alike.
    const QString upperWord = table.word.toUpper();

    txtCodice = band(kCodeAtDesign,
        QStringLiteral("background: #1f4e8c; color: white; font: bold 14pt 'Verdana'; padding: 4px;"), this);
    txtCodice->setObjectName(QStringLiteral("txtCodice"));
    lblInfo = new QLabel(kInfo.arg(table.word), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lstRecords = new ResultList(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    // The fixed height is one text line, plus the horizontal scrollbar's hint, plus 8 pixels.
    lstRecords->setFixedHeight(
        lstRecords->fontMetrics().height() + lstRecords->horizontalScrollBar()->sizeHint().height() + 8);
    lblSpiegazione = new QLabel(kExplanation.arg(table.word), this);
    lblSpiegazione->setObjectName(QStringLiteral("lblSpiegazione"));
    lblSpiegazione->setWordWrap(true);
    lblTitConvalida = band(kResultTitle,
        QStringLiteral("background: #d9e4f2; %1 font: bold 11pt 'Verdana';").arg(Looks::inkText()), this);
    lblTitConvalida->setObjectName(QStringLiteral("lblTitConvalida"));
    // Starts as valid; check, called last in the constructor, overwrites it when the code is found
    // in the archive or the archive cannot be read.
    txtResponso = new QLabel(kValid.arg(upperWord), this);
    txtResponso->setObjectName(QStringLiteral("txtResponso"));
    txtResponso->setAlignment(Qt::AlignCenter);
    txtResponso->setStyleSheet(QStringLiteral("color: #800000; font: bold 20pt 'Verdana';"));
    txtIndicazioni = new QLabel(kUnique.arg(table.word), this);
    txtIndicazioni->setObjectName(QStringLiteral("txtIndicazioni"));
    txtIndicazioni->setAlignment(Qt::AlignCenter);
    btnAnnulla = pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    btnOK = pushButton(QStringLiteral("btnOK"), QStringLiteral("OK"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(txtCodice);
    layout->addWidget(lblInfo);
    layout->addWidget(lstRecords);
    layout->addWidget(lblSpiegazione);
    layout->addStretch();
    layout->addWidget(lblTitConvalida);
    layout->addWidget(txtResponso);
    layout->addWidget(txtIndicazioni);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, &CodeValidation::btnOKClick);
    pressButtonsOnEnter(this, btnOK);
    // Runs after every widget exists, since it fills lstRecords and may rewrite txtResponso and
    // txtIndicazioni.
    check(code);
}

void CodeValidation::check(const QString& code)
{
    const FieldSpot& codice = m_table.code;
    const FieldSpot& titolo = m_table.title;
    // Both the typed code and each record's code go through Rules::codeKey, so the match is only
    // as loose as that key.
    const QString key = Rules::codeKey(code);
    LineBuilder conflict;
    // Set up once and applied to each matching record: "Cod. ", the code padded to 24, two spaces,
    // the title padded to 50.
    conflict.text("Cod. ").pad(codice, 24).text("  ").pad(titolo, 50);
    QStringList lines;
    // The callback gets each record's raw bytes; returning true keeps the scan going to the end,
    // so every matching record is listed, not only the first. read is false when the archive could
    // not be read.
    const bool read = m_table.type->archive().scan([&](qint64, const char* record) {
        if (Rules::codeKey(codice.read(record)) == key)
            lines << conflict.line(record);
        return true;
    });
    lines.sort(Qt::CaseInsensitive);
    lstRecords->setLines(lines);
    // An archive that cannot be read proves nothing: the code is not validated.
    if (!read)
        MessageBox::error(parentWidget(), kAccessError);
    // Example: a code carried by two records yields two lines and the "NON VALIDO" verdict; no
    // match in a readable archive leaves the constructor's "VALIDO" texts.
    if (!read || !lines.isEmpty()) {
        txtResponso->setText(kNotValid.arg(m_table.word.toUpper()));
        txtIndicazioni->setText(kNotUnique.arg(m_table.word));
    }
}

void CodeValidation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    btnOK->setFocus();
}

void CodeValidation::btnOKClick()
{
    // The verdict is compared with both texts rebuilt from the table; if it matches neither,
    // nothing is emitted, but the dialog is still accepted.
    const QString verdict = txtResponso->text().trimmed();
    const QString upperWord = m_table.word.toUpper();
    if (verdict == kValid.arg(upperWord))
        emit validated(ShortString::kYes);
    else if (verdict == kNotValid.arg(upperWord))
        emit validated(ShortString::kNo);
    accept();
}

void CodeValidation::done(int result)
{
    // Every close path ends here: OK's accept, and Annulla's reject. The list is emptied however
    // the dialog ends.
    lstRecords->clear();
    QDialog::done(result);
}
