#pragma once
// One QApplication for a whole test program: windows need it to exist before
// the first test and to outlive the last. Start runs after it is made (the
// units the tests use), Finish before it goes.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>
#include <utility>

class TQtTestEnvironment : public ::testing::Environment {
 public:
  TQtTestEnvironment(std::string programName, std::function<void()> start,
                     std::function<void()> finish = {})
      : FName(std::move(programName)), FStart(std::move(start)), FFinish(std::move(finish)) {}

  void SetUp() override {
    // QApplication keeps argc and argv by reference for its whole life.
    FArgv[0] = FName.data();
    FApp = new QApplication(FArgc, FArgv);
    if (FStart) FStart();
  }
  void TearDown() override {
    if (FFinish) FFinish();
    delete FApp;
    FApp = nullptr;
  }

 private:
  std::string FName;
  std::function<void()> FStart;
  std::function<void()> FFinish;
  int FArgc = 1;
  char* FArgv[2] = {nullptr, nullptr};
  QApplication* FApp = nullptr;
};
