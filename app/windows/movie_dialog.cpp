// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/movie_dialog.h"

#include "example_table.h"
#include "dialogs/message_box.h"
#include "drawing/object_names.h"
#include "drawing/window_style.h"
#include "drawing/zoom_style.h"
#include "languages/languages.h"
#include "pictures/output_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace quivrel {

namespace {
// Builds the export form from the proposal and the remembered choices, and turns its fields into a
// MovieChoice. choice() reads the fields together, and the proposed file name, the frame count in
// the summary and memory() are all derived from it. A change of frames, scale, speed or format
// calls proposePath(), which rewrites the path, and a changed path clears m_replace. browse() and
// accept() set m_replace once the user has agreed to replace what is there, and choice() hands it
// on.
template<typename Widget>
Widget *named(Widget *widget, const char *name, const QString &accessibleName)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// What a movie replaces at `path`: a file, or the frames of a series in a folder.
bool somethingAt(const QString &path, MovieFormat format)
{
    if (format != MovieFormat::PngSeries)
        return QFileInfo::exists(path);
    // A folder that does not exist, or holds only other files, gives an empty list, so it is used
    // without a question.
    return !QDir(path).entryList({QStringLiteral("frame-*.png")}, QDir::Files).isEmpty();
}

// Swaps or drops a movie ending: for a GIF, `wave.webp` loses 5 characters, the suffix and its
// dot, and becomes `wave.gif`; for a PNG series, whose path is a folder, it becomes `wave`. Any
// other ending is kept as part of the name.
QString withEnding(const QString &path, MovieFormat format)
{
    const std::optional<FileFormat> ending = fileFormatOf(path);
    QString stem = path;
    if (ending == FileFormat::Gif || ending == FileFormat::WebP)
        stem.chop(QFileInfo(path).suffix().size() + 1);
    switch (format) {
    case MovieFormat::Gif:
        return stem + QStringLiteral(".gif");
    case MovieFormat::WebP:
        return stem + QStringLiteral(".webp");
    case MovieFormat::PngSeries:
        break;
    }
    return stem;
}
} // namespace

MovieDialog::MovieDialog(const MovieProposal &proposal, const MovieDialogMemory &memory, QWidget *parent)
    : QDialog(parent)
    , m_example(proposal.example)
    , m_obstacle(proposal.obstacle)
    , m_freeString(proposal.freeString)
    , m_folder(memory.folder.isEmpty() ? QDir::homePath() : memory.folder)
{
    named(this, names::movieDialog, tr("Export movie"));
    setWindowTitle(tr("Export movie"));
    const int period = exampleWithObstacle(m_example, m_obstacle).periodFrames;
    constexpr int lastFrame = std::numeric_limits<std::int16_t>::max();

    // Example 4's loop of whole frames holds three periods of 4/3. Named by its text, its frame
    // count with it.
    const bool three = exampleTable()[std::size_t(m_example)].loopPeriods == 3;
    m_period = new QRadioButton(three ? tr("Three &periods (%n frames), to loop", nullptr, period)
                                      : tr("One &period (%n frames), to loop", nullptr, period));
    m_period->setObjectName(QLatin1String(names::moviePeriod));
    m_range = named(new QRadioButton(tr("F&rames")), names::movieRange, tr("Frames"));
    m_period->setChecked(true);
    m_first = named(new QSpinBox, names::movieFirstFrame, tr("First frame"));
    m_last = named(new QSpinBox, names::movieLastFrame, tr("Last frame"));
    m_first->setRange(0, lastFrame);
    m_last->setRange(0, lastFrame);
    m_first->setValue(proposal.frame);
    // Both ends count, hence the minus 1: from frame 100, a period of 60 frames ends at 159. The
    // end is cut at 32767, the highest frame the boxes take.
    m_last->setValue(std::min(lastFrame, proposal.frame + period - 1));
    auto *range = new QHBoxLayout;
    range->addWidget(m_range);
    range->addWidget(m_first);
    range->addWidget(new QLabel(tr("to")));
    range->addWidget(m_last);
    range->addStretch(1);
    auto *frames = new QVBoxLayout;
    frames->addWidget(m_period);
    frames->addLayout(range);

    m_scale = named(new QComboBox, names::movieScale, tr("Scale"));
    // A zoom other than these four gets an entry of its own at the top, so that findData() finds
    // the proposed zoom below.
    if (proposal.zoom != 1.0 && proposal.zoom != 2.0 && proposal.zoom != 3.0 && proposal.zoom != 4.0)
        m_scale->addItem(tr("As shown (\u00d7%1)").arg(numberLocale().toString(proposal.zoom)), proposal.zoom);
    for (int k = 1; k <= 4; ++k)
        m_scale->addItem(QStringLiteral("\u00d7%1").arg(k), double(k));
    m_scale->setCurrentIndex(m_scale->findData(proposal.zoom));
    // A remembered scale of 1.5 is listed only if the window has that zoom now; otherwise the
    // proposed scale stays selected.
    if (memory.chosen && m_scale->findData(memory.scale) >= 0)
        m_scale->setCurrentIndex(m_scale->findData(memory.scale));

    m_speed = named(new QComboBox, names::movieSpeed, tr("Speed"));
    for (int step : {20, 10, 5, 2})
        m_speed->addItem(QStringLiteral("\u00d7%1").arg(speedText(step)), step);
    // findData() gives -1 for a step that is not listed; the first entry, step 20, is taken then.
    m_speed->setCurrentIndex(std::max(0, m_speed->findData(memory.chosen ? memory.step : proposal.step)));

    m_format = named(new QComboBox, names::movieFormat, tr("Format"));
    m_format->addItem(tr("Animated GIF"), int(MovieFormat::Gif));
    m_format->addItem(tr("Animated WebP"), int(MovieFormat::WebP));
    m_format->addItem(tr("PNG files, one a frame, in a folder"), int(MovieFormat::PngSeries));
    if (memory.chosen)
        m_format->setCurrentIndex(std::max(0, m_format->findData(int(memory.format))));

    m_overlay = named(new QCheckBox(tr("Include the scale and &time")), names::movieOverlay,
                      tr("Include the scale and time"));
    m_overlay->setChecked(proposal.scaleOverlay);

    m_path = named(new QLineEdit, names::moviePath, tr("Save to"));
    m_path->setMinimumWidth(320);
    auto *browse = named(new QPushButton(tr("&Browse\u2026")), names::movieBrowse, tr("Browse"));
    // An auto-default button takes Enter while it has the focus; here Enter is to stay with
    // Export.
    browse->setAutoDefault(false);
    auto *where = new QHBoxLayout;
    where->addWidget(m_path, 1);
    where->addWidget(browse);

    // Named by its text, as a label is: a screen reader hears it change.
    m_summary = new QLabel;
    m_summary->setObjectName(QLatin1String(names::movieSummary));

    auto *form = new QFormLayout;
    form->addRow(tr("Show:"), frames);
    // The buddy is set by hand because the form sets none for a ready-made label, and the label's
    // access key would then lead nowhere.
    auto addRow = [form](const QString &text, QWidget *field, QLayout *layout = nullptr) {
        auto *label = new QLabel(text);
        label->setBuddy(field);
        if (layout)
            form->addRow(label, layout);
        else
            form->addRow(label, field);
    };
    addRow(tr("S&cale:"), m_scale);
    addRow(tr("Spee&d:"), m_speed);
    addRow(tr("F&ormat:"), m_format);
    form->addRow(QString(), m_overlay);
    addRow(tr("&Save to:"), m_path, where);
    form->addRow(QString(), m_summary);

    auto *buttons = new QDialogButtonBox;
    QPushButton *exportButton = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    QPushButton *cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Only once the buttons are in the dialog does it honour its default: Enter exports.
    exportButton->setDefault(true);
    // Export comes before Cancel in the tab order, whichever way round the platform's style shows
    // them.
    setTabOrder(browse, exportButton);
    setTabOrder(exportButton, cancelButton);

    // Connected only now that the fields exist and are filled: a spin box signalling earlier would
    // select the range and reach choice() before the combo boxes are made.
    connect(buttons, &QDialogButtonBox::accepted, this, &MovieDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MovieDialog::reject);
    connect(browse, &QPushButton::clicked, this, &MovieDialog::browse);
    connect(m_path, &QLineEdit::textChanged, this, [this, exportButton](const QString &text) {
        exportButton->setEnabled(!text.trimmed().isEmpty());
        // Leave to replace holds for one path only, so an edit by the user or by setText()
        // withdraws it.
        m_replace = false;
    });
    // The range is taken when one of its frames is chosen.
    for (QSpinBox *box : {m_first, m_last})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            m_range->setChecked(true);
            // With first moved to 50 and last at 40, last is raised to 50; its own signal runs
            // this slot once more, which finds nothing left to raise.
            m_last->setMinimum(m_first->value());
            proposePath();
            updateSummary();
        });
    // The two radio buttons exclude each other, so this also fires when the range is chosen, and
    // m_range needs no connection.
    connect(m_period, &QRadioButton::toggled, this, [this] {
        proposePath();
        updateSummary();
    });
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this] {
        proposePath();
        updateSummary();
    });
    connect(m_scale, &QComboBox::currentIndexChanged, this, &MovieDialog::proposePath);
    connect(m_format, &QComboBox::currentIndexChanged, this, &MovieDialog::proposePath);
    // Given a period of at least one frame, last is not below first here, so its value stays and
    // no signal selects the range.
    m_last->setMinimum(m_first->value());
    proposePath();
    updateSummary();    applyZoom(this, zoomOf(parent));
    showFocusWhenActive(this); // mostly opened by Ctrl+E
}

MovieFormat MovieDialog::format() const
{
    return MovieFormat(m_format->currentData().toInt());
}

bool MovieDialog::wholePeriod() const
{
    return m_period->isChecked();
}

MovieChoice MovieDialog::choice() const
{
    const int step = m_speed->currentData().toInt();
    const double scale = m_scale->currentData().toDouble();
    MovieFrames frames = wholePeriod() ? periodMovie(m_example, step, scale, m_obstacle)
                                       : rangeMovie(m_example, m_first->value(), m_last->value(), step, scale, m_obstacle);
    frames.scaleOverlay = m_overlay->isChecked();
    frames.freeString = m_freeString;
    return {frames, format(), m_path->text().trimmed(), m_replace};
}

void MovieDialog::proposePath()
{
    const QString path = m_path->text();
    // An emptied field counts as not named, so the next change of frames, scale, speed or format
    // fills it again.
    if (path.isEmpty() || path == m_proposedPath) {
        m_proposedPath = QDir(m_folder).filePath(proposedMovieName(choice().frames, wholePeriod(), format()));
        m_path->setText(m_proposedPath);
    } else {
        m_path->setText(withEnding(path, format()));
    }
}

MovieDialogMemory MovieDialog::memory() const
{
    const MovieChoice chosen = choice();
    // absolutePath() drops the last part of the path: `/films/wave.gif` and the series folder
    // `/films/wave` both give `/films`.
    const QFileInfo path(chosen.path);
    // A PNG series is a folder of its own: the next movie goes beside it.
    const QString folder = path.absolutePath();
    // The leading true makes the next dialog prefer these values to its proposal. The frames and
    // the overlay are not kept.
    return {true, chosen.frames.scale, chosen.frames.step, chosen.format, folder};
}

void MovieDialog::updateSummary()
{
    const int count = choice().frames.count;
    // Dividing by 50.0 keeps the fraction: 75 frames last 1.5 s, where whole numbers would give 1.
    m_summary->setText(tr("%n frames, %1 s at 50 frames a second", nullptr, count)
                           .arg(numberLocale().toString(count / 50.0, 'f', 2)));
}

void MovieDialog::browse()
{
    QString chosen;
    if (format() == MovieFormat::PngSeries) {
        chosen = QFileDialog::getExistingDirectory(this, tr("Folder of the PNG files"), m_path->text());
    } else {
        const QString filter = format() == MovieFormat::Gif ? tr("Animated GIF (*.gif)")
                                                             : tr("Animated WebP (*.webp)");
        chosen = QFileDialog::getSaveFileName(this, tr("Export movie"), m_path->text(), filter);
    }
    // Empty when the file dialog was cancelled: the path and m_replace stay as they are.
    if (chosen.isEmpty())
        return;
    // Must come before m_replace is set, since a changed text clears it. If `wave` becomes
    // `wave.gif` here, the file dialog asked about another path, so m_replace stays false and
    // accept() asks.
    m_path->setText(withEnding(chosen, format()));
    // The file dialog has asked already before a file is replaced.
    m_replace = format() != MovieFormat::PngSeries && m_path->text() == chosen;
}

void MovieDialog::accept()
{
    const QString path = m_path->text().trimmed();
    // Export is disabled for a blank path, but accept() is public and can be called without the
    // button.
    if (path.isEmpty())
        return;
    if (!m_replace && somethingAt(path, format())) {
        const QString question = format() == MovieFormat::PngSeries
                                     ? tr("%1 already holds PNG frames. Replace them?").arg(path)
                                     : tr("%1 already exists. Replace it?").arg(path);
        if (!askYesOrNo(this, tr("Export movie"), question, false)) // keeping it is the safe choice
            return;
        // Set before the dialog closes, so that choice() passes the user's consent on with the
        // path.
        m_replace = true;
    }
    QDialog::accept();
}

} // namespace quivrel
