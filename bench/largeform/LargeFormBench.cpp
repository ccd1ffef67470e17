// A large form built both ways in one process: ours read from a form file into
// a form, and Qt's QUiLoader building the same widgets from the equivalent .ui
// file. Times read, read+show and free for each, the designer's LoadFromFile of
// the same form, and (in child processes) the peak memory each way needs, then
// prints every figure as a ratio ours/Qt's. The same widgets made by plain Qt
// calls, with no file, give the floor that no reader of the form can go below.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUiLoader>
#include <QWidget>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "LargeFormText.h"
#include "designer/ObjEdit.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/classes/ObjectText.h"
#include "platform/controls/Forms.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/windows/QtWindows.h"

extern char** environ;

namespace {

QApplication& StartApplication() {
  static int argc = 1;
  static char name[] = "LargeFormBench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform cannot raise windows, and says so at every show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
      if (!text.contains("does not support raise()")) qt_message_output(type, context, text);
    });
    auto* made = new QApplication(argc, argv);
    InitializeControls();
    InitializeStdCtrls();
    InitializeExtCtrls();
    InitializeObjIntf();
    InitializeObjEdit();
    return made;
  }();
  return *app;
}

// The form file (a resource around the binary component stream) for n panels.
const std::string& FormFile(int panels) {
  static std::map<int, std::string> files;
  auto& file = files[panels];
  if (file.empty()) {
    TStringStream source(LargeFormText(panels));
    TStringStream resource;
    ObjectTextToResource(source, resource);
    file = resource.DataString();
  }
  return file;
}

const QByteArray& UiFile(int panels) {
  static std::map<int, QByteArray> files;
  auto& file = files[panels];
  if (file.isEmpty()) file = QByteArray::fromStdString(LargeFormUi(panels));
  return file;
}

QUiLoader& Loader() {
  static QUiLoader* loader = new QUiLoader();
  return *loader;
}

// The two ways, each as build / show / free.
struct TOurs {
  TForm* Form = nullptr;
  void Read(int panels) {
    Form = new TForm(nullptr);
    TStringStream input(FormFile(panels));
    ReadComponentRes(input, Form);
  }
  void Show() {
    Form->Show();
    QApplication::processEvents();
  }
  void Free() {
    Form->Free();
    Form = nullptr;
    QApplication::processEvents();
  }
};

// A form of Qt widgets, shown and freed as Qt's own programs do.
struct TQtWidgetForm {
  QWidget* Form = nullptr;
  void Show() {
    Form->show();
    QApplication::processEvents();
  }
  void Free() {
    delete Form;
    Form = nullptr;
    QApplication::processEvents();
  }
};

struct TQts : TQtWidgetForm {
  void Read(int panels) {
    QByteArray data = UiFile(panels);
    QBuffer input(&data);
    input.open(QIODevice::ReadOnly);
    Form = Loader().load(&input);
    if (!Form) std::fprintf(stderr, "QUiLoader: %s\n", qPrintable(Loader().errorString()));
  }
};

// The floor: the same widgets made by plain calls, no file read at all. What
// creating and showing them costs Qt itself, whoever reads the form.
struct TQtDirect : TQtWidgetForm {
  void Read(int panels) {
    using namespace large_form;
    Form = new QWidget();
    Form->setGeometry(20, 20, 1000, 800);
    Form->setWindowTitle("Large form");
    const QStringList items{"One", "Two", "Three"};
    int number = 0;
    for (int p = 0; p < panels; ++p) {
      auto* panel = new QFrame(Form);
      TPlace at = PanelPlace(p);
      panel->setGeometry(at.Left, at.Top, at.Width, at.Height);
      panel->setFrameShape(QFrame::Panel);
      panel->setFrameShadow(QFrame::Raised);
      for (int slot = 0; slot < 9; ++slot, ++number) {
        TKind kind = KindOf(number);
        QString name = QString::number(number + 1);
        QWidget* made = nullptr;
        switch (kind) {
          case kButton: made = new QPushButton("Button" + name, panel); break;
          case kLabel: made = new QLabel("Label" + name, panel); break;
          case kEdit: made = new QLineEdit("Edit" + name, panel); break;
          case kCheckBox: made = new QCheckBox("CheckBox" + name, panel); break;
          case kListBox: {
            auto* list = new QListWidget(panel);
            list->addItems(items);
            made = list;
            break;
          }
          case kComboBox: {
            auto* combo = new QComboBox(panel);
            combo->setEditable(true);
            combo->addItems(items);
            combo->setCurrentText("ComboBox" + name);
            made = combo;
            break;
          }
        }
        TPlace place = ControlPlace(slot);
        made->setGeometry(place.Left, place.Top, place.Width, kind == kListBox ? place.Height : 21);
      }
    }
  }
};

// Phases are timed in the CPU time of this thread (Qt builds and paints the
// widgets offscreen on it), so that a machine shared with other work does not
// skew one side against the other.
struct TClock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};
double Seconds(double from) { return TClock::now() - from; }

template <class TWay>
void BM_Read(benchmark::State& state) {
  StartApplication();
  const int panels = static_cast<int>(state.range(0)) / 10;
  for (auto _ : state) {
    TWay way;
    auto start = TClock::now();
    way.Read(panels);
    state.SetIterationTime(Seconds(start));
    way.Free();
  }
}

template <class TWay>
void BM_ReadShow(benchmark::State& state) {
  StartApplication();
  const int panels = static_cast<int>(state.range(0)) / 10;
  for (auto _ : state) {
    TWay way;
    auto start = TClock::now();
    way.Read(panels);
    way.Show();
    state.SetIterationTime(Seconds(start));
    way.Free();
  }
}

template <class TWay>
void BM_Free(benchmark::State& state) {
  StartApplication();
  const int panels = static_cast<int>(state.range(0)) / 10;
  for (auto _ : state) {
    TWay way;
    way.Read(panels);
    way.Show();
    auto start = TClock::now();
    way.Free();
    state.SetIterationTime(Seconds(start));
  }
}

#define LARGE_FORM_BENCH(fn, way) \
  BENCHMARK_TEMPLATE(fn, way)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)
LARGE_FORM_BENCH(BM_Read, TOurs);
LARGE_FORM_BENCH(BM_Read, TQts);
LARGE_FORM_BENCH(BM_ReadShow, TOurs);
LARGE_FORM_BENCH(BM_ReadShow, TQts);
LARGE_FORM_BENCH(BM_ReadShow, TQtDirect);
LARGE_FORM_BENCH(BM_Free, TOurs);
LARGE_FORM_BENCH(BM_Free, TQts);
LARGE_FORM_BENCH(BM_Free, TQtDirect);

// The designer's LoadFromFile into a designed, shown form; each load first
// frees the components of the previous one, as opening another file does.
void BM_DesignerLoadFromFile(benchmark::State& state) {
  StartApplication();
  const int panels = static_cast<int>(state.range(0)) / 10;
  auto path = std::filesystem::temp_directory_path() /
              ("large-form-bench-" + std::to_string(::getpid()) + ".dfm");
  std::ofstream(path, std::ios::binary) << FormFile(panels);
  auto* form = new TForm(nullptr);
  form->SetName("Form1");
  form->SetBounds(20, 20, 1000, 800);
  form->Show();
  auto* designer = new TObjectEditor();
  designer->SetEditControl(form);
  // Every timed load replaces a loaded form, the first one too.
  designer->LoadFromFile(path.string());
  QApplication::processEvents();
  for (auto _ : state) {
    auto start = TClock::now();
    designer->LoadFromFile(path.string());
    QApplication::processEvents();
    state.SetIterationTime(Seconds(start));
  }
  designer->SetEditControl(nullptr);
  designer->Free();
  form->Free();
  QApplication::processEvents();
  std::filesystem::remove(path);
}
BENCHMARK(BM_DesignerLoadFromFile)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak memory: a child process per way and size, so neither side inherits the
// other's heap. The child starts the application and makes the file data, resets
// the kernel's high-water mark of its resident set, reads, shows and frees the
// form once, and prints how far the high-water mark rose above the resident set
// it started from, in KiB.
long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return -1;
}

template <class TWay>
int MeasurePeak(int panels) {
  StartApplication();
  FormFile(panels);
  UiFile(panels);
  if (std::is_same_v<TWay, TQts>) Loader();
  QApplication::processEvents();
  // Clears the high-water mark so that it starts again from the current set.
  if (!(std::ofstream("/proc/self/clear_refs") << "5")) return 1;
  const long start = StatusKiB("VmRSS:");
  TWay way;
  way.Read(panels);
  way.Show();
  way.Free();
  std::printf("%ld\n", StatusKiB("VmHWM:") - start);
  return 0;
}

long PeakOf(const char* way, int components) {
  std::string option = std::string("--peak-child=") + way + ":" + std::to_string(components);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  char* argv[] = {self.data(), option.data(), nullptr};
  pid_t child = 0;
  int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t got; !failed && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  ::close(pipeEnds[0]);
  int status = 0;
  if (!failed) ::waitpid(child, &status, 0);
  if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) return -1;
  return std::stol(output);
}

// Keeps every run's time by name, for the ratios printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      Times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> Times;
};

void PrintRatios(const TRatioReporter& reporter) {
  std::printf("\n%-10s %-6s %12s %12s %8s %14s\n", "phase", "size", "ours", "Qt's", "ratio", "Qt by calls");
  for (const char* phase : {"BM_Read", "BM_ReadShow", "BM_Free"})
    for (const char* size : {"1000", "5000"}) {
      auto ours = reporter.Times.find(std::string(phase) + "<TOurs>/" + size);
      auto qts = reporter.Times.find(std::string(phase) + "<TQts>/" + size);
      auto direct = reporter.Times.find(std::string(phase) + "<TQtDirect>/" + size);
      if (ours == reporter.Times.end() || qts == reporter.Times.end()) continue;
      std::printf("%-10s %-6s %9.1f ms %9.1f ms %7.2fx", phase + 3, size, ours->second, qts->second,
                  ours->second / qts->second);
      if (direct != reporter.Times.end()) std::printf(" %11.1f ms", direct->second);
      std::printf("\n");
    }
  for (int components : {1000, 5000}) {
    long ours = PeakOf("ours", components), qts = PeakOf("qt", components);
    if (ours < 0 || qts < 0) {
      std::printf("peak mem   %-6d could not be measured\n", components);
      continue;
    }
    std::printf("%-10s %-6d %8.1f MiB %8.1f MiB %7.2fx\n", "peak mem", components, ours / 1024.0,
                qts / 1024.0, static_cast<double>(ours) / static_cast<double>(qts));
  }
}

// Both forms of 1,000 components shown and grabbed, to look at side by side.
int SaveScreenshots(const std::string& prefix) {
  StartApplication();
  TOurs ours;
  ours.Read(100);
  ours.Show();
  TQts qts;
  qts.Read(100);
  qts.Show();
  bool saved = ours.Form->Handle() && WindowWidget(ours.Form->Handle())->grab().save(QString::fromStdString(prefix + "-ours.png")) &&
               qts.Form->grab().save(QString::fromStdString(prefix + "-qt.png"));
  ours.Free();
  qts.Free();
  return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--screenshot=", 0) == 0) return SaveScreenshots(arg.substr(13));
    if (arg.rfind("--peak-child=", 0) != 0) continue;
    std::string way = arg.substr(13, arg.find(':') - 13);
    int panels = std::stoi(arg.substr(arg.find(':') + 1)) / 10;
    return way == "ours" ? MeasurePeak<TOurs>(panels) : MeasurePeak<TQts>(panels);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
