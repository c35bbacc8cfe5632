/*
 * Builds and runs the shared card screen. build() lays out the button bar, the field sections and
 * the status line in a fixed-width panel inside a scroll area, then wires the bar buttons to
 * m_card, whose outcomes go to tellCardOutcome. makeControl registers each data control in
 * m_controls, m_fields and m_chain, and text, setText, showValues, cardValues, clearCard and the
 * Enter chain all work through those tables. Record data travels as a hash from field name to
 * text: showRecord decodes a record through the form's RecordType, and cardRecord encodes the
 * controls' texts back. The event filter on every data control handles F4 field buttons, Enter,
 * the bar's shortcuts, refused pastes and read-only lists.
 */
#include "CardScreen.h"

#include "BarButton.h"
#include "CardMessages.h"
#include "CardRules.h"
#include "EnterKey.h"
#include "FieldHighlight.h"
#include "FieldText.h"
#include "FocusFrame.h"
#include "Keys.h"
#include "Looks.h"
#include "MessageBox.h"
#include "Modal.h"
#include "RecordType.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "StatusLine.h"
#include "TfrmAllegaCartella.h"
#include "TfrmGuida.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Draws the cancelled picture and colours the text of ReadOnly-kind fields.
const QColor kCrimson(0xDC, 0x14, 0x3C);
// The base colour of any field that cannot be typed in.
const QColor kReadOnlyBase(0xEC, 0xF0, 0xF4);
// The panel every card screen is laid out in.
const QSize kPanel(1016, 713);
// The key that presses the button at a field's right, from the field.
const QKeySequence kFieldButtonKey(Qt::Key_F4);
// Shown in the status line beside the text of each field button.
const QString kFieldButtonKeyName = QStringLiteral("F4 nel campo");

// The font of every data control and of chkAnnullata.
QFont fieldFont()
{
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    return font;
}

} // namespace

// Inserts the position label before the third browsing button. For example, with first, back,
// forward and last, this gives first, back, lblPosizione, forward, last. The label's symbol is
// never drawn, because buildButtonBar makes a plain label for that name.
std::vector<BarButton> browsingGroup()
{
    std::vector<BarButton> group;
    for (const BrowsingButton& b : kBrowsingButtons) {
        if (group.size() == 2)
            group.push_back({"lblPosizione", QString(), Artwork::Symbol::First});
        group.push_back({b.name, QString::fromUtf8(b.text), b.symbol});
    }
    return group;
}

// Keeps the form by reference, so the form must outlive the screen. It also needs form.type to be
// set, as setRecord does. Nothing is built here; the derived screen calls build().
CardScreen::CardScreen(const CardForm& form, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_form(form)
    , m_card(*this, form.type->archive())
{
}

void CardScreen::build()
{
    setObjectName(m_form.objectName);
    setWindowTitle(m_form.caption);
    setMinimumSize(640, 480);
    // The window opens 24 px larger each way than the panel it scrolls.
    resize(kPanel + QSize(24, 24));

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panContainer"));
    // The panel is laid out for kPanel; on a lower screen it gives up its spare room first, and
    // scrolls only below the height its fields need.
    panel->setFixedWidth(kPanel.width());
    panel->setMaximumHeight(kPanel.height());

    // panInfo starts with the form's ready text, and m_status drives it from then on.
    panInfo = StatusLine::panel(m_form.readyText, panel);
    m_status = new StatusLine(panInfo);

    lblFile01 = new QLabel(panel);
    lblFile02 = new QLabel(panel);
    lblFile03 = new QLabel(panel);
    lblDesc01 = new QLabel(panel);
    lblDesc02 = new QLabel(panel);
    lblDesc03 = new QLabel(panel);
    // Each hidden label is named "lbl" plus its record field's name, so findChild and the status
    // loop below find it by that name.
    const QHash<QString, QLabel*> labels = hiddenLabels();
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        it.value()->setObjectName(QStringLiteral("lbl") + it.key());
        it.value()->hide();
    }

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildButtonBar());
    // Only the field area takes the spare height; the bar and the status line keep their natural
    // heights.
    layout->addWidget(buildFields(), 1);
    layout->addWidget(panInfo);

    // The panel keeps its size; on a screen smaller than the panel, scroll bars appear.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidgetResizable(true);
    // No stop of the Tab key on the area itself, which shows no focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(panel);
    // Lets the window's background show through the area and its viewport.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#qt_scrollarea_viewport "
                                         "{ background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    panel->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Runs after both builders, so the field buttons and every named child already exist. A name
    // that matches neither a field button nor a child is skipped.
    for (auto it = m_form.statusTexts.begin(); it != m_form.statusTexts.end(); ++it) {
        // Field buttons are looked up in m_fieldButtons first, so their status text also names the
        // F4 key.
        if (m_fieldButtons.contains(it.key()))
            m_status->describe(m_fieldButtons.value(it.key()), it.value(), kFieldButtonKeyName);
        else if (auto* control = findChild<QWidget*>(it.key()))
            m_status->describe(control, it.value());
    }
    // Every other part of the screen (panels, captions, pictures, fields) empties the line.
    m_status->clearOver(this);
    // findChildren covers every widget built so far, the scroll area's own parts included.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!m_form.statusTexts.contains(widget->objectName()) && widget != panInfo)
            m_status->clearOver(widget);
    }
    // The highlights stand in the fields' parents, which the layouts have given them by now.
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it)
        FieldHighlight::attach(it.value(), it.key());

    // A read-only screen has neither New nor Save nor Help.
    if (cmdNuovo) {
        // New starts an empty card and puts the focus in the first field of the chain, so the form
        // needs at least one field.
        connect(cmdNuovo, &QToolButton::clicked, this, [this] {
            m_card.newCard();
            focusField(m_chain.first());
        });
    }
    if (cmdSalva)
        connect(cmdSalva, &QToolButton::clicked, this, [this] { tellCardOutcome(this, m_card.save()); });
    // The browsing buttons, Find and Exit are connected without a check, so every form's bar must
    // hold them. Find also needs findTable to be set.
    connect(cmdPrimo, &QToolButton::clicked, this, [this] { tellCardOutcome(this, m_card.first()); });
    connect(cmdIndietro, &QToolButton::clicked, this, [this] { tellCardOutcome(this, m_card.previous()); });
    connect(cmdAvanti, &QToolButton::clicked, this, [this] { tellCardOutcome(this, m_card.next()); });
    connect(cmdUltimo, &QToolButton::clicked, this, [this] { tellCardOutcome(this, m_card.last()); });
    connect(cmdTrova, &QToolButton::clicked, this, [this] { openSearch(*m_form.findTable); });
    if (cmdGuida)
        connect(cmdGuida, &QToolButton::clicked, this, [this] { TfrmGuida::showTopic(this, m_form.helpTopic); });
    // Closing runs closeEvent, which emits closed().
    connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
    // Enter on a field button presses it; in a field it keeps moving along the chain.
    pressButtonsOnEnter(this);
}

// Builds one framed box per group in m_form.buttonBar. Every tool button goes into m_barButtons
// under its object name, and its key goes into m_windowKeys.
QWidget* CardScreen::buildButtonBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    const auto tool = [this](QWidget* group, const BarButton& b) {
        QToolButton* button = makeBarButton(group, QLatin1String(b.name), b.text, b.symbol);
        m_barButtons.insert(button->objectName(), button);
        // These keys are what the ShortcutOverride case of eventFilter keeps away from the fields.
        if (const QKeySequence key = Keys::of(button); !key.isEmpty())
            m_windowKeys << key;
        return button;
    };
    for (size_t g = 0; g < m_form.buttonBar.size(); ++g) {
        // A stretch before the last group pushes it to the right edge. With three groups, the
        // stretch goes in before the group at index 2.
        if (g + 1 == m_form.buttonBar.size())
            row->addStretch();
        QFrame* box = whiteBox(bar);
        auto* inner = new QHBoxLayout(box);
        inner->setContentsMargins(4, 2, 4, 2);
        inner->setSpacing(2);
        for (const BarButton& b : m_form.buttonBar[g]) {
            if (QLatin1String(b.name) != QLatin1String("lblPosizione")) {
                inner->addWidget(tool(box, b));
                continue;
            }
            lblPosizione = new QLabel(box);
            lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
            lblPosizione->setAlignment(Qt::AlignCenter);
            lblPosizione->setMinimumWidth(60);
            QFont position(QStringLiteral("Verdana"), 12);
            position.setBold(true);
            lblPosizione->setFont(position);
            inner->addWidget(lblPosizione);
        }
        row->addWidget(box);
    }
    // barButton returns null for a name not in the bar, which is how cmdNuovo, cmdSalva and
    // cmdGuida come out null on a screen without them.
    cmdNuovo = barButton(QStringLiteral("cmdNuovo"));
    cmdSalva = barButton(QStringLiteral("cmdSalva"));
    cmdTrova = barButton(QStringLiteral("cmdTrova"));
    cmdPrimo = barButton(QStringLiteral("cmdPrimo"));
    cmdIndietro = barButton(QStringLiteral("cmdIndietro"));
    cmdAvanti = barButton(QStringLiteral("cmdAvanti"));
    cmdUltimo = barButton(QStringLiteral("cmdUltimo"));
    cmdGuida = barButton(QStringLiteral("cmdGuida"));
    cmdEsci = barButton(QStringLiteral("cmdEsci"));
    return bar;
}

// Walks the fields in Enter order. It opens a new section box whenever the section number changes
// and keeps a row counter that restarts with each section. Every field except a Beside one starts
// a new cell, which holds its control and, if it has one, its button.
QWidget* CardScreen::buildFields()
{
    QList<QFrame*> sections;
    QGridLayout* grid = nullptr;
    QHBoxLayout* cell = nullptr;
    // A cell of narrow fields keeps them together on its left.
    bool narrowCell = false;
    // A narrow cell is closed with a stretch, so its fields stay on the left instead of spreading
    // out.
    const auto closeCell = [&] {
        if (cell && narrowCell)
            cell->addStretch();
    };
    int row = -1;
    int section = -1;
    for (const CardField& field : m_form.fields) {
        // Sections are expected to be contiguous in the field list: coming back to an earlier
        // number would open a second box.
        if (field.section != section) {
            section = field.section;
            QFrame* box = whiteBox(nullptr);
            auto* inner = new QHBoxLayout(box);
            inner->setContentsMargins(8, 4, 12, 4);
            inner->setSpacing(12);
            auto* picture = new QLabel(box);
            picture->setObjectName(QStringLiteral("imgSezione%1").arg(section + 1));
            // The picture is named imgSezione1 for section 0. at() needs a picture for every
            // section number.
            picture->setPixmap(Artwork::icon(m_form.sectionPictures.at(size_t(section)), 44));
            picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            picture->setFixedWidth(52);
            inner->addWidget(picture);
            grid = new QGridLayout;
            // The same columns in every section, so that labels and fields line up down the card.
            grid->setHorizontalSpacing(8);
            grid->setVerticalSpacing(5);
            for (int c = 0; c < 4; ++c)
                grid->setColumnMinimumWidth(c, m_form.columns[size_t(c)]);
            // Room left over goes to the fields, never to the labels.
            grid->setColumnStretch(1, 1);
            grid->setColumnStretch(3, 1);
            inner->addLayout(grid, 1);
            sections << box;
            m_grids << grid;
            row = -1;
        }
        // The label takes no parent here; the grid or the cell gives it one when it is added.
        auto* label = new QLabel(QString::fromUtf8(field.label));
        QFont labelFont = label->font();
        labelFont.setBold(true);
        label->setFont(labelFont);
        label->setStyleSheet(Looks::inkText());
        // A long caption takes two lines rather than widening its column.
        if (label->text().size() > 28) {
            label->setWordWrap(true);
            label->setMinimumHeight(2 * label->fontMetrics().lineSpacing() + 2);
        }
        QWidget* control = makeControl(field);

        // A Beside field joins the cell of the field before it, so the first field of the form
        // cannot be Beside.
        if (field.place == CardField::Place::Beside) {
            cell->addSpacing(10);
            cell->addWidget(label);
            cell->addWidget(control, field.narrow ? 0 : 1);
        } else {
            closeCell();
            narrowCell = field.narrow;
            // A Right field shares the row of the field before it. For example, a Left field at
            // row 2 puts its label in column 0 and its cell in column 1; the next Right field puts
            // its label in column 2 and its cell in column 3.
            if (field.place != CardField::Place::Right)
                ++row;
            cell = new QHBoxLayout;
            cell->setSpacing(6);
            cell->addWidget(control, field.narrow ? 0 : 1);
            const int column = field.place == CardField::Place::Right ? 2 : 0;
            grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
            // A Row field's cell spans columns 1 to 3.
            if (field.place == CardField::Place::Row)
                grid->addLayout(cell, row, 1, 1, 3);
            else
                grid->addLayout(cell, row, column + 1);
        }
        if (field.button) {
            auto* button = new FocusFramed<QPushButton>;
            button->setObjectName(QLatin1String(field.button));
            button->setIcon(QIcon(Artwork::glyph(field.buttonSymbol, 48, Looks::ink())));
            button->setIconSize(QSize(20, 20));
            button->setFixedSize(34, 30);
            button->setCursor(Qt::PointingHandCursor);
            // The mouse leaves the focus in the field; Tab reaches the button, F4 presses it.
            button->setFocusPolicy(Qt::TabFocus);
            // The button goes after the field's control, in the same cell.
            cell->addWidget(button);
            m_fieldButtons.insert(button->objectName(), button);
        }
    }
    // The cancelled box closes the last row.
    chkAnnullata = new QCheckBox(m_form.cancelledText);
    chkAnnullata->setObjectName(QStringLiteral("chkAnnullata"));
    chkAnnullata->setFont(fieldFont());
    if (!m_form.readOnly)
        chkAnnullata->setCursor(Qt::PointingHandCursor);
    auto* cancelledIcon = new QLabel;
    cancelledIcon->setObjectName(QStringLiteral("imgAnnullata"));
    cancelledIcon->setPixmap(Artwork::glyph(Artwork::Symbol::Cancelled, 22, kCrimson));
    // chkAnnullata joins the cell of the last field, so the form needs at least one field.
    cell->addSpacing(12);
    cell->addWidget(cancelledIcon);
    cell->addWidget(chkAnnullata);
    closeCell();
    return arrangeSections(sections);
}

// The default stacks the sections with a final stretch, so spare height sits below the last box.
QWidget* CardScreen::arrangeSections(const QList<QFrame*>& sections)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (QFrame* box : sections)
        column->addWidget(box);
    column->addStretch(1);
    return area;
}

// Makes the line edit or editable combo for one field, applies the read-only look and the typing
// rules, sizes it, and registers it in every lookup table.
QWidget* CardScreen::makeControl(const CardField& field)
{
    const QString name = field.field.name();
    // The field's capacity in the record layout: the most its control may hold.
    const int capacity = field.field.capacity;
    QWidget* control = nullptr;
    QLineEdit* edit = nullptr;
    if (field.kind == CardField::Kind::Combo) {
        auto* combo = new QComboBox;
        // The combo is editable but never adds typed text as an item, and it starts with no item
        // chosen.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The list is a typing aid: the text typed is the text stored, never completed.
        combo->setCompleter(nullptr);
        combo->addItems(field.items());
        combo->setMaxVisibleItems(20);
        combo->setCurrentIndex(-1);
        edit = combo->lineEdit();
        edit->setMaxLength(capacity);
        control = combo;
    } else {
        edit = new QLineEdit;
        // Line edits start at the typed limit when there is one, otherwise at the record capacity.
        edit->setMaxLength(field.typedLimit ? field.typedLimit : capacity);
        control = edit;
    }
    // A field that cannot be typed in looks it: the loan fields, and every field of a screen for
    // looking at records. The loan fields keep their crimson text.
    if (m_form.readOnly || field.kind == CardField::Kind::ReadOnly) {
        // A ReadOnly-kind field also gets crimson text; a field that is read-only only because the
        // screen is only changes its base colour.
        edit->setReadOnly(true);
        QPalette p = control->palette();
        p.setColor(QPalette::Base, kReadOnlyBase);
        if (field.kind == CardField::Kind::ReadOnly)
            p.setColor(QPalette::Text, kCrimson);
        control->setPalette(p);
    }
    applyTyping(field, edit);
    control->setObjectName(QStringLiteral("txt") + name);
    control->setFont(fieldFont());
    control->setMinimumHeight(27);
    // A code field is at least as wide as the code's widest form measured by codeWidth.
    if (field.code)
        control->setMinimumWidth(codeWidth(edit, QLatin1String(field.code)));
    if (field.narrow) {
        const int chars = field.typedLimit ? field.typedLimit : capacity;
        // The fixed width depends on the number of typable characters. For example, a capacity of
        // 4 with no typed limit gives 64 px, and a combo gets 22 px more for its arrow, so 86 px.
        const int width = chars <= 2 ? 50 : chars <= 4 ? 64 : chars <= 5 ? 74 : 118;
        control->setFixedWidth(field.kind == CardField::Kind::Combo ? width + 22 : width);
    }
    // The filter goes on the control itself, which for a combo is the combo and not its line edit.
    control->installEventFilter(this);
    // m_fields keeps a pointer into m_form.fields, so that vector must not change while the screen
    // lives.
    m_controls.insert(name, control);
    m_fields.insert(name, &field);
    m_chain << field.field;
    return control;
}

void CardScreen::applyTyping(const CardField& field, QLineEdit* edit)
{
    // A stored text longer than may be typed can be shortened, never lengthened again.
    if (const int limit = field.typedLimit) {
        // For example, with a limit of 10, a stored text of 25 characters sets the maximum to 25
        // in setText. Deleting down to 20 lowers it to 20, so the text can never grow back past
        // 20.
        connect(edit, &QLineEdit::textEdited, edit,
            [edit, limit](const QString& typed) { edit->setMaxLength(std::max(limit, int(typed.size()))); });
    }
    applyTypingRule(edit, field.typing);
}

QHash<QString, QLabel*> CardScreen::hiddenLabels() const
{
    // Pairs the six hidden labels with the attachment and description field names of the form.
    const std::array<QLabel*, 3> files = {lblFile01, lblFile02, lblFile03};
    const std::array<QLabel*, 3> descriptions = {lblDesc01, lblDesc02, lblDesc03};
    QHash<QString, QLabel*> labels;
    for (size_t i = 0; i < 3; ++i) {
        labels.insert(m_form.files[i].name(), files[i]);
        labels.insert(m_form.descriptions[i].name(), descriptions[i]);
    }
    return labels;
}

// Returns an empty string for a field name that has no control.
QString CardScreen::text(const FieldSpot& field) const
{
    QWidget* control = m_controls.value(field.name());
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return QString();
}

void CardScreen::setText(const FieldSpot& field, const QString& text)
{
    QWidget* control = m_controls.value(field.name());
    // m_fields is only read when the name has a control, and makeControl fills both tables
    // together.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // A stored text longer than may be typed is shown whole, and can be shortened but not lengthened.
        if (const int limit = m_fields.value(field.name())->typedLimit)
            edit->setMaxLength(std::max(limit, int(text.size())));
        loadText(edit, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        loadText(combo, text);
    }
}

QString CardScreen::position() const
{
    return lblPosizione->text();
}

void CardScreen::setPosition(const QString& position)
{
    lblPosizione->setText(position);
}

// Decodes the raw record through the form's RecordType into name and text pairs, then shows them.
void CardScreen::showRecord(const QByteArray& record)
{
    showValues(m_form.type->values(record.constData()));
}

void CardScreen::showValues(const QHash<QString, QString>& values)
{
    const QHash<QString, QLabel*> labels = hiddenLabels();
    // A data field goes to its control and an attachment field to its hidden label. The cancelled
    // flag is changed only when its value is exactly kYes or kNo; any other value leaves the box
    // as it was.
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (m_fields.contains(it.key()))
            setText(m_fields.value(it.key())->field, it.value());
        else if (labels.contains(it.key()))
            labels.value(it.key())->setText(it.value());
        else if (it.key() == m_form.cancelled.name()
            && (it.value() == ShortString::kYes || it.value() == ShortString::kNo))
            chkAnnullata->setChecked(it.value() == ShortString::kYes);
    }
    // Every value, including those already shown, is also passed to the screen's hook.
    showExtraValues(values);
}

void CardScreen::showExtraValues(const QHash<QString, QString>&) {}

void CardScreen::addExtraValues(QHash<QString, QString>&) const {}

// Collects the chain fields, then the hidden labels, then the cancelled flag. The screen's extras
// come last, so they can overwrite any of these.
QHash<QString, QString> CardScreen::cardValues() const
{
    QHash<QString, QString> values;
    for (const FieldSpot& field : m_chain)
        values.insert(field.name(), text(field));
    const QHash<QString, QLabel*> labels = hiddenLabels();
    for (auto it = labels.begin(); it != labels.end(); ++it)
        values.insert(it.key(), it.value()->text());
    values.insert(m_form.cancelled.name(), chkAnnullata->isChecked() ? ShortString::kYes : ShortString::kNo);
    addExtraValues(values);
    return values;
}

QByteArray CardScreen::cardRecord() const
{
    return m_form.type->record(cardValues());
}

bool CardScreen::checkCard()
{
    const QHash<QString, QString> values = cardValues();
    const QList<CardRules::Problem> found = CardRules::problems(
        *m_form.type, [&values](const FieldSpot& field) { return values.value(field.name()); });
    if (found.isEmpty())
        return true;
    // Only the first problem is shown, as a plain box or a warning, and the focus moves to its
    // field.
    const CardRules::Problem& first = found.first();
    if (first.plain)
        MessageBox::plain(this, first.message);
    else
        MessageBox::warning(this, first.message);
    focusField(first.focus);
    return false;
}

bool CardScreen::requireFilled(const FieldSpot& field, const QString& message)
{
    // The text is trimmed, so a field holding only spaces counts as empty.
    if (!ShortString::trimmed(text(field)).isEmpty())
        return true;
    MessageBox::warning(this, message);
    focusField(field);
    return false;
}

void CardScreen::clearCard()
{
    for (const FieldSpot& field : m_chain) {
        // Setting the combo's index to -1 drops the chosen item before its text is cleared.
        if (auto* combo = qobject_cast<QComboBox*>(control(field)))
            combo->setCurrentIndex(-1);
        setText(field, QString());
    }
    chkAnnullata->setChecked(false);
    for (QLabel* label : hiddenLabels())
        label->clear();
    // The hook runs last, so the screen's starting texts are not wiped by the clearing above.
    setNewCardTexts();
}

void CardScreen::focusField(const FieldSpot& field)
{
    if (QWidget* control = m_controls.value(field.name()))
        control->setFocus();
}

// The search window lives only for this modal run, and its link to loadValues goes away with it.
void CardScreen::openSearch(const SearchTable& table)
{
    SearchWindow window(table, this);
    window.lblMemory->setText(m_form.marker);
    connect(&window, &SearchWindow::recordChosen, this, &CardScreen::loadValues);
    Modal::exec(window);
}

// Shows the values and writes n as the position text before calling recordLoaded(n).
void CardScreen::loadValues(qint64 n, const QHash<QString, QString>& values)
{
    showValues(values);
    setPosition(QString::number(n));
    recordLoaded(n);
}

// The window is filled with trimmed copies of the six hidden labels. On applied, the first three
// names and texts are copied back, so both lists need at least three entries.
void CardScreen::openAttachments(const QString& mode)
{
    TfrmAllegaCartella window(this);
    window.lblMemory->setText(mode);
    const std::array<QLabel*, 3> files = {lblFile01, lblFile02, lblFile03};
    const std::array<QLabel*, 3> descriptions = {lblDesc01, lblDesc02, lblDesc03};
    for (size_t i = 0; i < 3; ++i) {
        window.txtFile[i]->setText(ShortString::trimmed(files[i]->text()));
        window.txtDesc[i]->setText(ShortString::trimmed(descriptions[i]->text()));
    }
    // The lambda captures the local arrays by reference; they live until Modal::exec returns and
    // the window is destroyed.
    connect(&window, &TfrmAllegaCartella::applied, this, [&](const QStringList& names, const QStringList& texts) {
        for (size_t i = 0; i < 3; ++i) {
            files[i]->setText(names.at(int(i)));
            descriptions[i]->setText(texts.at(int(i)));
        }
    });
    Modal::exec(window);
}

void CardScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show the program asks for starts a fresh card. A show from the window system, such as
    // restoring a minimized window, returns here, so the card on screen is kept.
    if (event->spontaneous())
        return;
    m_card.newCard();
    panInfo->setText(m_form.readyText);
    if (m_form.focusOnShow)
        focusField(m_chain.first());
}

// The close is always accepted, and closed() is emitted on every close.
void CardScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

bool CardScreen::fieldKeyPress(const FieldSpot& field, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The chain wraps around. From the last field, index size−1 plus one modulo size gives 0,
        // which is the first field. A field missing from the chain gives −1 plus one, which also
        // lands on the first field.
        focusField(m_chain.at((m_chain.indexOf(field) + 1) % m_chain.size()));
        return true;
    }
    return false;
}

bool CardScreen::refusesPaste(const FieldSpot&) const
{
    return false;
}

// Handles events only for registered data controls. Every other object goes to the base filter.
bool CardScreen::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    // m_controls.key is a linear search, and an unknown widget yields an empty name, which finds
    // no field.
    const CardField* cardField = control ? m_fields.value(m_controls.key(control)) : nullptr;
    if (!cardField)
        return QWidget::eventFilter(watched, event);
    const FieldSpot& field = cardField->field;

    // The lists of a read-only screen never open: looked at, not chosen from.
    if (m_form.readOnly && qobject_cast<QComboBox*>(control)) {
        const QEvent::Type type = event->type();
        // Swallowing mouse presses, double clicks and the wheel keeps the list closed and its item
        // unchanged.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel)
            return true;
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Alt with any key is swallowed too, which blocks the keyboard way of opening the
            // popup.
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
                || (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))
                return true;
        }
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The bar's keys belong to the screen, also those a field would keep for itself (Ctrl+Home
        // and Ctrl+End would move its cursor).
        if (m_windowKeys.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
            return true;
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A field without a button looks up an empty name and gets no button.
        QPushButton* button = m_fieldButtons.value(QLatin1String(cardField->button));
        if (button && QKeySequence(key->keyCombination()) == kFieldButtonKey) {
            button->click();
            return true;
        }
        // Then the screen's hook runs; the default takes only Return and Enter.
        if (fieldKeyPress(field, key))
            return true;
        break;
    }
    case QEvent::FocusIn:
        // The list is only a typing aid: no item stays chosen, the text stays as it is.
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // Unsetting the index would empty the text, so the text is saved first and put back
            // afterwards.
            const QString kept = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(kept);
        }
        break;
    // Other mouse buttons fall through to the base filter.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            break;
        [[fallthrough]];
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::InputMethod:
        // The hook's answer decides: true swallows the event, while the default of false lets the
        // paste, drop, context menu or input text through.
        return refusesPaste(field);
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
