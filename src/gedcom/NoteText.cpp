// Building the text of a note.
#include "gedcom/NoteText.h"

#include "text/Utf8.h"

namespace rw::gedcom {

void AppendNotePiece(std::string& text, std::string& trailing, const GedcomLine& line) {
    if (line.tag == "CONC") {
        if (!text.empty() && text.back() == ' ') {
            text.pop_back(); // the blank that followed the piece before
        }
        text += trailing;
        text += line.value;
    } else {
        text += text::TrimBlanks(line.value);
    }
    trailing = std::string(line.raw.substr(line.value.size()));
    text += ' ';
}

} // namespace rw::gedcom
