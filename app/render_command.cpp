/*
 * Carries out --render. It reads the level file as the editor does, checks the request against the
 * levels that loaded, then encodes either the sheet of all levels or one level as PNG and passes
 * the bytes to replaceFileContents. A file that does not load keeps the failure readLevelsFor set.
 * A request that does not fit the file gives status 2 with the usage. Write and memory failures
 * are reported under the picture's name with status 1.
 */
#include "render_command.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "canvas_background.h"
#include "command_levels.h"
#include "command_line.h"
#include "failure_reason.h"
#include "level_file.h"
#include "level_picture.h"
#include "level_sheet.h"
#include "png_encoding.h"
#include "safe_file_writer.h"
#include "save_error.h"

namespace qlb {

namespace {

// The PNG file of the picture the request asks for: one level, or the sheet of all count of them.
std::string pngOf(const LevelStore& store, int count, const RenderRequest& request) {
    // The sheet is drawn in bands, and each band is passed to the encoder as it is drawn.
    if (!request.level) {
        const LevelSheet sheet(count, request.scale);
        PngEncoder png(sheet.width());
        sheet.draw(store, [&](const PixelBuffer& band) { png.add(band); });
        return png.bytes();
    }
    const LevelPicture picture(kCanvasBackground, request.scale);
    PixelBuffer level(picture.width(), picture.height(), PixelImage::pack(kCanvasBackground));
    // The request counts levels from 1 and the store from 0, so --level 3 draws index 2.
    picture.draw(store, *request.level - 1, level.image());
    return pngBytes(level);
}

// Why what the request asks cannot be done with a file of count levels, if so.
std::optional<std::string> mistakeIn(const RenderRequest& request, int count) {
    std::error_code unknown;
    // When the picture does not exist yet, equivalent reports an error into unknown and gives
    // false, so a new OUT.png passes.
    if (std::filesystem::equivalent(request.levelFile, request.picture, unknown)) {
        return "'" + request.picture.string() + "' is the level file " +
               request.levelFile.string() + " itself, which --render would put a picture over.";
    }
    // With 5 levels and --level 7 the message reads "holds levels 1 to 5, so --level 7 is none of
    // them".
    if (request.level && *request.level > count) {
        return request.levelFile.string() + " holds " +
               (count == 0 ? "no level" : "levels 1 to " + std::to_string(count)) +
               ", so --level " + std::to_string(*request.level) + " is none of them.";
    }
    return std::nullopt;
}

void fail(CommandResult& result, const RenderRequest& request, const std::string& message) {
    result.errors += request.picture.string() + ": error: " + message + "\n";
    result.status = CommandResult::kFailure;
}

}  // namespace

CommandResult runRender(const RenderRequest& request) {
    CommandResult result;
    LevelStore store;
    const std::optional<int> count = readLevelsFor(request.levelFile, store, result);
    if (!count) {
        return result;
    }
    // This check comes after the read because it needs the count; a file that does not load is
    // therefore reported as that, not as a usage mistake.
    if (const auto mistake = mistakeIn(request, *count)) {
        return {"", CommandLine::mistake(*mistake), CommandResult::kUsageMistake};
    }
    // A sheet of zero levels has nothing to draw; with --level, mistakeIn has already refused any
    // level, since every level is greater than 0.
    if (*count == 0 && !request.level) {
        fail(result, request,
             "Could not draw " + displayName(request.picture) + ": " + request.levelFile.string() +
                 " holds no level");
        return result;
    }
    // pngOf runs before replaceFileContents is called, so a bad_alloc while encoding leaves the
    // picture untouched.
    try {
        replaceFileContents(request.picture, displayName(request.picture),
                            pngOf(store, *count, request));
    } catch (const SaveError& error) {
        fail(result, request, error.what());
    } catch (const std::bad_alloc&) {
        fail(result, request,
             "Could not draw " + displayName(request.picture) + ": " + reasonForCurrentFailure());
    }
    return result;
}

}  // namespace qlb
