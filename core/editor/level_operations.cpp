/*
 * Operations on the level shown, each answering with an OperationOutcome from the document's
 * insert, remove, move or replace, or nothing() when there is nothing to act on; the editor draws
 * the outcome. Copy, cut, clear, the flips and shift choose their target in one order: a floating
 * block first, then selected cells, then the whole level. A floating block is changed through
 * CellSelection and never becomes a document edit here. Clipboard text comes and goes through the
 * view, and a failed read or parse is told as a message and ends in nothing rather than an
 * exception.
 */
#include "level_operations.h"

#include <string>

#include "block_text.h"
#include "block_transforms.h"
#include "editor_messages.h"
#include "level_text.h"
#include "level_transforms.h"
#include "load_error.h"

namespace qlb {

OperationOutcome LevelOperations::addLast() {
    // Inserting at the count appends; with no level it becomes level 0.
    return document_.insert(document_.count(), Level());
}

OperationOutcome LevelOperations::remove(int shown) {
    return document_.remove(shown);
}

OperationOutcome LevelOperations::insertAfter(int shown, const Level& level) {
    // With no level the insert goes at 0; otherwise right after the level shown, so shown 2
    // inserts at 3.
    return document_.insert(hasLevel() ? shown + 1 : 0, level);
}

OperationOutcome LevelOperations::duplicate(int shown) {
    // Nothing to duplicate while no level is in use.
    return hasLevel() ? insertAfter(shown, document_.levels().level(shown))
                      : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::insertEmpty(int shown) {
    return insertAfter(shown, Level());
}

OperationOutcome LevelOperations::move(int from, int to) {
    return document_.move(from, to);
}

void LevelOperations::copyBlock(const CellBlock& block, Cell from) {
    // The block's top-left cell travels with it, so floatPasted can float a pasted block back
    // where it was copied from.
    view_.setClipboardBlock(formatBlock(block), formatBlockOrigin(from));
}

void LevelOperations::copy(int shown) {
    const CellSelection& selection = tools_.selection();
    if (const FloatingBlock* const floating = selection.floating()) {
        copyBlock(floating->block(), floating->rect().topLeft());
    } else if (const std::optional<CellRect> cells = selection.selected()) {
        copyBlock(CellBlock::copiedFrom(document_.levels().level(shown), *cells), cells->topLeft());
    } else if (hasLevel()) {
        // Without a float or a selection the whole level goes as level text; with no level,
        // nothing is copied.
        view_.setClipboardText(formatLevel(document_.levels().level(shown)));
    }
}

OperationOutcome LevelOperations::cut(int shown) {
    // Without this check copy would put the whole level on the clipboard while clear changed
    // nothing.
    if (!tools_.selection().floating() && !tools_.selection().selected()) {
        return OperationOutcome::nothing();
    }
    // Copy runs first: clear drops the float or empties the cells it reads.
    copy(shown);
    return clear(shown);
}

OperationOutcome LevelOperations::clear(int shown) {
    CellSelection& selection = tools_.selection();
    if (selection.floating()) {
        // Dropping a float is no document edit, so this falls through to nothing().
        selection.dropFloat(shown);
    } else if (const std::optional<CellRect> cells = selection.selected()) {
        return document_.replace(shown, cleared(document_.levels().level(shown), *cells));
    }
    return OperationOutcome::nothing();
}

OperationOutcome LevelOperations::selectAll(int) {
    if (hasLevel()) {
        // Dropping first means a floating block goes before the whole level is selected.
        tools_.drop();
        tools_.selection().select(CellRect::wholeLevel());
    }
    return OperationOutcome::nothing();
}

std::optional<std::string> LevelOperations::clipboardText() {
    ClipboardText clipboard = view_.clipboardText();
    // Both too much text and empty text are told here, so callers only see none.
    if (clipboard.holds == ClipboardText::Holds::TooMuchText) {
        view_.showMessage(EditorMessages::clipboardTooLarge());
        return std::nullopt;
    }
    if (clipboard.text.empty()) {
        view_.showMessage(EditorMessages::clipboardHoldsNoText());
        return std::nullopt;
    }
    return std::move(clipboard.text);
}

std::optional<Level> LevelOperations::levelOf(const std::string& text) {
    try {
        return parseLevel(text, EditorMessages::kClipboardName);
    } catch (const LoadError& failure) {
        view_.showMessage(EditorMessages::cannotPasteLevel(failure.what()));
        return std::nullopt;
    }
}

void LevelOperations::floatPasted(const std::string& text) {
    // A block floats over a level, so with none in use it is refused with a message.
    if (!hasLevel()) {
        view_.showMessage(EditorMessages::noLevelForBlock());
        return;
    }
    try {
        CellBlock block = parseBlock(text, EditorMessages::kClipboardName);
        const std::optional<std::string> origin = view_.clipboardBlockOrigin();
        // A missing origin text floats the block without one.
        tools_.floatBlock(std::move(block), origin ? parseBlockOrigin(*origin) : std::nullopt);
    } catch (const LoadError& failure) {
        view_.showMessage(EditorMessages::cannotPasteBlock(failure.what()));
    }
}

OperationOutcome LevelOperations::paste(int shown) {
    const std::optional<std::string> text = clipboardText();
    if (!text) {
        return OperationOutcome::nothing();
    }
    // Text that is not level text is tried as a block; text that is neither is told through
    // cannotPasteBlock.
    if (!isLevelText(*text)) {
        floatPasted(*text);
        return OperationOutcome::nothing();
    }
    const std::optional<Level> level = levelOf(*text);
    return level ? document_.replace(shown, *level) : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::pasteAsNew(int shown) {
    // Refused before the clipboard is read, as New is, whatever it holds.
    if (document_.refusesAnotherLevel()) {
        return OperationOutcome::tooManyLevels();
    }
    const std::optional<std::string> text = clipboardText();
    // Either a clipboard failure or a parse failure leaves no level, and so nothing.
    const std::optional<Level> level = text ? levelOf(*text) : std::nullopt;
    return level ? insertAfter(shown, *level) : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::transform(int shown, Level (*ofCells)(const Level&, CellRect),
                                            Level (*ofLevel)(const Level&)) {
    if (!hasLevel()) {
        return OperationOutcome::nothing();
    }
    const Level level = document_.levels().level(shown);
    const std::optional<CellRect> cells = tools_.selection().selected();
    // The flips pass the same overloaded name twice; each parameter's type picks the overload with
    // the matching signature.
    return document_.replace(shown, cells ? ofCells(level, *cells) : ofLevel(level));
}

OperationOutcome LevelOperations::flipLeftRight(int shown) {
    if (tools_.selection().floating()) {
        // true flips the float left to right; it stays a float, with no edit.
        tools_.selection().flipFloat(shown, true);
        return OperationOutcome::nothing();
    }
    return transform(shown, &flippedLeftRight, &flippedLeftRight);
}

OperationOutcome LevelOperations::flipTopBottom(int shown) {
    if (tools_.selection().floating()) {
        tools_.selection().flipFloat(shown, false);
        return OperationOutcome::nothing();
    }
    return transform(shown, &flippedTopBottom, &flippedTopBottom);
}

OperationOutcome LevelOperations::shift(int shown, int rows, int columns) {
    CellSelection& selection = tools_.selection();
    if (selection.floating()) {
        selection.moveFloatBy(shown, rows, columns);
        return OperationOutcome::nothing();
    }
    if (selection.selected()) {
        // Moving selected cells gives its own outcome, an edit of the level shown.
        return selection.moveSelected(shown, rows, columns);
    }
    // With neither, the whole level is shifted as one replace.
    return hasLevel()
               ? document_.replace(shown, shifted(document_.levels().level(shown), rows, columns))
               : OperationOutcome::nothing();
}

}  // namespace qlb
