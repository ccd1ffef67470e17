/*
 * Cuts single objects of chosen classes out of the text form files in a folder and checks that
 * each one streams back unchanged. CorpusBlocks reads each file and skips any that begins with
 * neither object nor inherited. It splits the rest into lines and finds each header whose class is
 * in the set. It copies that object's own lines, up to its matching end, into a new form text
 * where the object is the only child, dropping nested objects and the properties ForeignProperty
 * matches. CheckCorpusBlocksStreamBack then reads each block into a fresh form, writes it, reads
 * and writes it again, and shows the form.
 */
#include "CorpusBlocks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ControlsTestSupport.h"
#include "platform/classes/ComponentStreams.h"
#include "tests/support/FormFolders.h"

namespace {

// The match covers the whole name, so On is dropped only before an upper-case letter: OnClick
// matches, Once does not.
bool ForeignProperty(const std::string& name) {
  // Being static, the pattern is built on the first call and reused after that.
  static const std::regex foreign(
      "(Explicit.*|Margins\\..*|AlignWithMargins|DesignSize|Constraints\\..*|On[A-Z].*|"
      "DragCursor|DragMode|DragKind|Ctl3D|ParentCtl3D|BiDiMode|ParentBiDiMode|"
      "ImeMode|ImeName|ParentDoubleBuffered|DoubleBuffered|UseDockManager|DockSite|StyleElements)");
  return std::regex_match(name, foreign);
}

}  // namespace

std::vector<TCorpusBlock> CorpusBlocks(const std::string& folder, const std::set<std::string>& classes) {
  std::vector<TCorpusBlock> blocks;
  // Captures the indent, the keyword, the object name and the class, and allows a trailing " [n]".
  // For example, "  inline Frame1: TFrame" gives indent "  ", name Frame1 and class TFrame.
  const std::regex header(R"(^(\s*)(object|inherited|inline) (\w+) *: *(\w+)(?: \[\d+\])?\s*$)");
  // Takes the property name, dotted names included, from a line of the form "Name = value".
  const std::regex property(R"(^\s*([\w.]+) = )");
  // No files when the folder is absent: the corpus is not beside every checkout.
  for (const auto& path : FormFilesIn(folder)) {
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (content.rfind("object", 0) != 0 && content.rfind("inherited", 0) != 0) continue;  // binary files
    std::vector<std::string> lines;
    std::istringstream stream(content);
    for (std::string line; std::getline(stream, line);) {
      // Dropping the carriage return lets CRLF files compare exactly with indent + "end".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      std::smatch m;
      // Every line is tried as a header, so an object of a chosen class nested inside another
      // object still yields its own block.
      if (!std::regex_match(lines[i], m, header) || !classes.count(m[4].str())) continue;
      std::string indent = m[1].str();
      // Whatever the keyword was (inherited or inline), the block always writes object, under a
      // form named Corpus.
      std::string text = "object Corpus: TForm\n  object " + m[3].str() + ": " + m[4].str() + "\n";
      bool skipping = false;  // inside a foreign property's multi-line value
      // The end is found by exact text at the object's own indent; if there is none, copying runs
      // to the end of the file.
      for (size_t j = i + 1; j < lines.size() && lines[j] != indent + "end"; ++j) {
        const std::string& line = lines[j];
        std::smatch child;
        if (std::regex_match(line, child, header)) {
          // Skips a nested object together with its end line: the loop stops on the line before
          // childEnd, ++j lands on childEnd, and the for loop's ++j steps past it.
          std::string childEnd = child[1].str() + "end";
          while (j + 1 < lines.size() && lines[j + 1] != childEnd) ++j;
          ++j;
          continue;
        }
        // A line counts as one of the object's own properties only at exactly two spaces deeper
        // than the header. Deeper lines continue a multi-line value and keep the skipping decision
        // of the property they belong to.
        bool own = line.size() > indent.size() + 2 && line.compare(0, indent.size() + 2, indent + "  ") == 0 &&
                   line[indent.size() + 2] != ' ';
        std::smatch p;
        if (own) skipping = std::regex_search(line, p, property) && ForeignProperty(p[1].str());
        // With indent "  ", the line "    Left = 8" becomes "  Left = 8" and then "    Left = 8"
        // again, which sits under "  object X".
        if (!skipping) text += "  " + line.substr(std::min(line.size(), indent.size())) + "\n";
      }
      // Only the file name, not the full path, is kept to label failures.
      blocks.push_back({path.filename().string(), m[4].str(), text + "  end\nend\n"});
    }
  }
  return blocks;
}

std::set<std::string> CheckCorpusBlocksStreamBack(const std::vector<TCorpusBlock>& blocks) {
  std::set<std::string> seen;
  for (const TCorpusBlock& block : blocks) {
    seen.insert(block.ClassName);
    auto* form = new TForm(nullptr);
    try {
      TextToComponent(block.Text, form);
      std::string written = ComponentToText(form);
      auto* again = new TForm(nullptr);
      TextToComponent(written, again);
      // The second write is compared with the first, not with the block text, because the first
      // read may normalise the text; after that, a round trip must not change it.
      EXPECT_EQ(ComponentToText(again), written) << block.File;
      again->Free();
      form->Show();
      QApplication::processEvents();
      // Components(0) is the object read from the block, the only component the block declares.
      auto* control = dynamic_cast<TWinControl*>(form->Components(0));
      // A control its file hides stays hidden.
      if (control && control->Visible()) {
        EXPECT_TRUE(WidgetOf(control)->isVisible()) << block.File;
      }
    } catch (const Exception& e) {
      // Pictures of formats the graphics layer does not read (JPEG, PNG) are
      // not the family's to load.
      if (e.Message().find("Unknown picture format") == std::string::npos)
        ADD_FAILURE() << block.File << ": " << e.Message() << "\n" << block.Text;
    }
    // Reached whether or not the try block raised, so each block's form is freed.
    form->Free();
  }
  return seen;
}
