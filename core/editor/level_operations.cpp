#include "level_operations.h"

#include <string>

#include "editor_messages.h"
#include "level_text.h"
#include "level_transforms.h"
#include "load_error.h"

namespace qlb {

OperationOutcome LevelOperations::addLast() {
    return document_.insert(document_.count(), Level());
}

OperationOutcome LevelOperations::remove(int shown) {
    return document_.remove(shown);
}

OperationOutcome LevelOperations::insertAfter(int shown, const Level& level) {
    return document_.insert(hasLevel() ? shown + 1 : 0, level);
}

OperationOutcome LevelOperations::duplicate(int shown) {
    return hasLevel() ? insertAfter(shown, document_.levels().level(shown))
                      : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::insertEmpty(int shown) {
    return insertAfter(shown, Level());
}

OperationOutcome LevelOperations::move(int from, int to) {
    return document_.move(from, to);
}

void LevelOperations::copy(int shown) {
    if (hasLevel()) {
        view_.setClipboardText(formatLevel(document_.levels().level(shown)));
    }
}

std::optional<Level> LevelOperations::pasted() {
    const ClipboardText clipboard = view_.clipboardText();
    if (clipboard.holds == ClipboardText::Holds::TooMuchText) {
        view_.showMessage(EditorMessages::clipboardTooLarge());
        return std::nullopt;
    }
    if (clipboard.text.empty()) {
        view_.showMessage(EditorMessages::clipboardHoldsNoText());
        return std::nullopt;
    }
    try {
        return parseLevel(clipboard.text, EditorMessages::kClipboardName);
    } catch (const LoadError& failure) {
        view_.showMessage(EditorMessages::cannotPasteLevel(failure.what()));
        return std::nullopt;
    }
}

OperationOutcome LevelOperations::paste(int shown) {
    const std::optional<Level> level = pasted();
    return level ? document_.replace(shown, *level) : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::pasteAsNew(int shown) {
    // Refused before the clipboard is read, as New is, whatever it holds.
    if (document_.refusesAnotherLevel()) {
        return OperationOutcome::tooManyLevels();
    }
    const std::optional<Level> level = pasted();
    return level ? insertAfter(shown, *level) : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::flipLeftRight(int shown) {
    return hasLevel() ? document_.replace(shown, flippedLeftRight(document_.levels().level(shown)))
                      : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::flipTopBottom(int shown) {
    return hasLevel() ? document_.replace(shown, flippedTopBottom(document_.levels().level(shown)))
                      : OperationOutcome::nothing();
}

OperationOutcome LevelOperations::shift(int shown, int rows, int columns) {
    return hasLevel()
               ? document_.replace(shown, shifted(document_.levels().level(shown), rows, columns))
               : OperationOutcome::nothing();
}

}  // namespace qlb
