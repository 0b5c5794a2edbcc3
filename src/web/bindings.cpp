// The page's way into the calculator: WebSession as a JavaScript class. Texts cross as strings,
// files as bytes (a Uint8Array in, a copy of a typed array out), the picture as a Float64Array.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "version.h"
#include "web/web_session.h"

namespace {

using emscripten::val;
using hxr4c::WebFile;
using hxr4c::WebSession;

// A copy the page keeps: the view into the module's memory ends with the next allocation.
val bytes_of(const std::string& bytes) {
    const val view = val(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return view.call<val>("slice");
}

val picture(const WebSession& session) {
    const std::vector<double> numbers = session.picture();
    return val(emscripten::typed_memory_view(numbers.size(), numbers.data())).call<val>("slice");
}

val messages(WebSession& session) {
    val list = val::array();
    for (const std::string& text : session.take_messages()) {
        list.call<void>("push", text);
    }
    return list;
}

val downloads(WebSession& session) {
    val list = val::array();
    for (const auto& download : session.take_downloads()) {
        val entry = val::object();
        entry.set("name", download.name);
        entry.set("bytes", bytes_of(download.bytes));
        list.call<void>("push", entry);
    }
    return list;
}

val mesh(WebSession& session) {
    const hxr4c::WebMesh mesh = session.mesh();
    val result = val::object();
    result.set("triangles",
               val(emscripten::typed_memory_view(mesh.triangles.size(), mesh.triangles.data()))
                   .call<val>("slice"));
    result.set("lines", val(emscripten::typed_memory_view(mesh.lines.size(), mesh.lines.data()))
                            .call<val>("slice"));
    result.set("failure", mesh.failure);
    return result;
}

val printed_pattern(WebSession& session, const std::string& paper) {
    const hxr4c::PrintedPages printed = session.printed_pattern(paper);
    val result = val::object();
    result.set("width", printed.width_mm);
    result.set("height", printed.height_mm);
    val pages = val::array();
    for (const std::string& page : printed.pages) {
        pages.call<void>("push", page);
    }
    result.set("pages", pages);
    return result;
}

// The file kinds by the names the page's menu uses.
void save(WebSession& session, const std::string& kind, const std::string& name) {
    static const std::map<std::string, WebFile> kinds = {{"dimensions", WebFile::dimensions},
                                                         {"vrml", WebFile::vrml},
                                                         {"glb", WebFile::glb},
                                                         {"obj", WebFile::obj},
                                                         {"csv", WebFile::cutting_list_csv},
                                                         {"pattern_svg", WebFile::pattern_svg},
                                                         {"pattern_dxf", WebFile::pattern_dxf},
                                                         {"profile_svg", WebFile::profile_svg},
                                                         {"profile_png", WebFile::profile_png},
                                                         {"state", WebFile::state}};
    const auto found = kinds.find(kind);
    if (found == kinds.end()) {
        throw std::invalid_argument("no file kind is named " + kind);
    }
    session.save(found->second, name);
}

// The page's painter of the profile picture's files: given the picture as JSON and "svg" or
// "png", the file's bytes, or null when the browser could not draw it.
void set_picture_painter(WebSession& session, val painter) {
    session.set_picture_painter([painter](
                                    const hxr4c::ProfilePicture& picture,
                                    hxr4c::PictureFormat format) -> std::optional<std::string> {
        const val bytes = painter(hxr4c::profile_picture_json(picture),
                                  std::string(format == hxr4c::PictureFormat::svg ? "svg" : "png"));
        if (bytes.isNull() || bytes.isUndefined()) {
            return std::nullopt;
        }
        const auto numbers = emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
        return std::string(numbers.begin(), numbers.end());
    });
}

std::string version() { return hxr4c::kVersionText; }

std::string mark_of(const WebSession& session) { return std::string(1, session.mark()); }

}  // namespace

EMSCRIPTEN_BINDINGS(hxr4c_web) {
    emscripten::function("version", &version);
    emscripten::class_<WebSession>("Session")
        .constructor<char>()
        .function("setTranslations", &WebSession::set_translations)
        .function("mark", &mark_of)
        .function("form", &WebSession::form)
        .function("picture", &picture)
        .function("key", &WebSession::key)
        .function("filterKey", &WebSession::filter_key)
        .function("edit", &WebSession::edit)
        .function("paste", &WebSession::paste)
        .function("leave", &WebSession::leave)
        .function("click", &WebSession::click)
        .function("mesh", &mesh)
        .function("setPicturePainter", &set_picture_painter)
        .function("printedPattern", &printed_pattern)
        .function("bridleCounts", &WebSession::bridle_counts)
        .function("bridlesOk", &WebSession::bridles_ok)
        .function("sizeForSurface", &WebSession::size_for_surface)
        .function("fitLengths", &WebSession::fit_lengths)
        .function("lastFitStatus", &WebSession::last_fit_status)
        .function("undo", &WebSession::undo)
        .function("redo", &WebSession::redo)
        .function("save", &save)
        .function("importFile", &WebSession::import_file)
        .function("state", &WebSession::state)
        .function("keptState", &WebSession::kept_state)
        .function("restore", &WebSession::restore)
        .function("summary", &WebSession::summary)
        .function("lineEnds", &WebSession::line_ends)
        .function("setLineEnds", &WebSession::set_line_ends)
        .function("takeMessages", &messages)
        .function("takeBeeps", &WebSession::take_beeps)
        .function("takeDownloads", &downloads);
}
