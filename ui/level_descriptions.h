#pragma once

#include <QKeySequence>
#include <QString>
#include <optional>

#include "cell_cursor.h"
#include "cell_rect.h"
#include "level_store.h"

class QScrollBar;
class QWidget;

namespace qlb {

class LevelEditor;

// What the scroll bar's tooltip and the accessible descriptions of the scroll bar and the canvas
// say of the level shown, the cursor's cell and the selection. Every pointer move asks for them,
// and most change nothing described, so they are remade only when what they describe changed.
class LevelDescriptions {
  public:
    // previous and next: the keys that step through the levels, for the scroll bar's tooltip.
    LevelDescriptions(QScrollBar& selector, QWidget& canvas, QKeySequence previous,
                      QKeySequence next);

    void update(const LevelEditor& editor, const CellCursor& cursor);

    // "Level N of M" for a selector position, or "No levels".
    static QString levelText(int position, int count);

  private:
    struct Described {
        int position;
        int count;
        int row;
        int column;
        CellKind kind;
        std::optional<CellRect> selection;
        bool floating;
        friend bool operator==(const Described&, const Described&) = default;
    };

    void describeCanvas(const QString& level, const LevelEditor& editor, const CellCursor& cursor);
    // "; rows 3–5, columns 10–14 selected", or nothing without a selection.
    static QString selectionText(const LevelEditor& editor);

    QScrollBar& selector_;
    QWidget& canvas_;
    QKeySequence previous_;
    QKeySequence next_;
    std::optional<Described> described_;
};

}  // namespace qlb
