/*
 * Keeps the selector's tooltip and accessible description, and the canvas's accessible
 * description, in step with the editor. update takes a snapshot of the selector position, level
 * count, cursor cell, that cell's kind and the selection, and returns early when it equals the
 * last one. Otherwise it rewrites the texts, and describeCanvas raises an accessibility event only
 * when the canvas text really changed.
 */
#include "level_descriptions.h"

#include <QAccessible>
#include <QScrollBar>
#include <QWidget>
#include <utility>

#include "editor_messages.h"
#include "level_editor.h"

namespace qlb {

LevelDescriptions::LevelDescriptions(QScrollBar& selector, QWidget& canvas, QKeySequence previous,
                                     QKeySequence next)
    : selector_(selector),
      canvas_(canvas),
      previous_(std::move(previous)),
      next_(std::move(next)) {}

// Zero or fewer levels give "No levels" whatever the position; position 3 with count 12 gives
// "Level 3 of 12".
QString LevelDescriptions::levelText(int position, int count) {
    if (count <= 0) {
        return QStringLiteral("No levels");
    }
    return QStringLiteral("Level %1 of %2").arg(position).arg(count);
}

void LevelDescriptions::update(const LevelEditor& editor, const CellCursor& cursor) {
    const Cell cell = cursor.cell();
    const bool hasLevel = editor.levelCount() > 0;
    // With no level, the cell's kind is taken as kEmpty, so the store is not read for a level that
    // does not exist.
    const Described now{
        selector_.value(),
        editor.levelCount(),
        cell.row,
        cell.column,
        hasLevel ? editor.store().get(editor.currentLevel(), cell.row, cell.column) : kEmpty,
        editor.selection().outline(),
        editor.selection().floating() != nullptr};
    if (described_ == now) {
        return;
    }
    // Stored before the texts are rebuilt, so the next pointer move that changes nothing returns
    // at once.
    described_ = now;
    const QString level = levelText(now.position, now.count);
    selector_.setAccessibleDescription(level);
    describeCanvas(level, editor, cursor);
    // For example, "Level 3 of 12 (previous key, next key)", each key written as the desktop
    // writes it.
    selector_.setToolTip(level + QStringLiteral(" (") +
                         previous_.toString(QKeySequence::NativeText) + QStringLiteral(", ") +
                         next_.toString(QKeySequence::NativeText) + QStringLiteral(")"));
}

QString LevelDescriptions::selectionText(const LevelEditor& editor) {
    const std::optional<CellRect> outline = editor.selection().outline();
    return outline
               ? QStringLiteral("; ") + QString::fromStdString(EditorMessages::selectionDescription(
                                            *outline, editor.selection().floating() != nullptr))
               : QString();
}

void LevelDescriptions::describeCanvas(const QString& level, const LevelEditor& editor,
                                       const CellCursor& cursor) {
    const Cell cell = cursor.cell();
    const QString where = editor.levelCount() > 0
                              ? QString::fromStdString(cursor.describe(editor.store().get(
                                    editor.currentLevel(), cell.row, cell.column)))
                              : QStringLiteral("no level to paint");
    // For example, "Level 3 of 12, R rows by C columns; " followed by the cursor's own text and
    // any selection text.
    const QString description = level +
                                QStringLiteral(", %1 rows by %2 columns; ")
                                    .arg(LevelStore::kRows)
                                    .arg(LevelStore::kColumns) +
                                where + selectionText(editor);
    // Only a changed text is set and announced through a DescriptionChanged event.
    if (description != canvas_.accessibleDescription()) {
        canvas_.setAccessibleDescription(description);
        QAccessibleEvent changed(&canvas_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace qlb
