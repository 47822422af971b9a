/*
 * Shows a message box described by a flags word and returns the code of the button chosen. MsgBox
 * hands the request to a responder when one is set. Failing that, in testing mode or without an
 * application it prints the request and returns DefaultButtonResult. Otherwise ShowQtBox builds a
 * QMessageBox. Within the flags, the low three bits pick the button set, the bits in 0x70 pick the
 * icon, and the DefaultButton bits pick the default button.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <iostream>
#include <vector>

#include "platform/Help.h"
#include "platform/Testing.h"

namespace platform {
namespace {

// Shared by MsgBox and SetMessageBoxResponder; it stays empty until one is set.
MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

std::vector<int> ButtonCodes(int buttons) {
  // Any value of the low three bits not listed here gives a lone OK.
  switch (buttons & 7) {
    case box::OkCancel:
      return {box::Ok, box::Cancel};
    case box::AbortRetryIgnore:
      return {box::Abort, box::Retry, box::Ignore};
    case box::YesNoCancel:
      return {box::Yes, box::No, box::Cancel};
    case box::YesNo:
      return {box::Yes, box::No};
    case box::RetryCancel:
      return {box::Retry, box::Cancel};
    default:
      return {box::Ok};
  }
}

QString ButtonText(int code) {
  switch (code) {
    case box::Ok:
      return QStringLiteral("OK");
    case box::Cancel:
      return QStringLiteral("Cancel");
    case box::Abort:
      return QStringLiteral("&Abort");
    case box::Retry:
      return QStringLiteral("&Retry");
    case box::Ignore:
      return QStringLiteral("&Ignore");
    case box::Yes:
      return QStringLiteral("&Yes");
    // Every code not listed above is written as No.
    default:
      return QStringLiteral("&No");
  }
}

QMessageBox::ButtonRole ButtonRole(int code) {
  switch (code) {
    case box::Ok:
    case box::Yes:
    case box::Retry:
      return QMessageBox::AcceptRole;
    case box::No:
      return QMessageBox::NoRole;
    case box::Cancel:
    case box::Abort:
      return QMessageBox::RejectRole;
    default:
      // Ignore, as the only code left unlisted, acts without closing by role.
      return QMessageBox::ActionRole;
  }
}

QMessageBox::Icon IconOf(int buttons) {
  // No icon bits, or a value not listed, means no icon.
  switch (buttons & 0x70) {
    case box::Critical:
      return QMessageBox::Critical;
    case box::Question:
      return QMessageBox::Question;
    case box::Exclamation:
      return QMessageBox::Warning;
    case box::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int ShowQtBox(const MessageBoxRequest& request) {
  QMessageBox message(QApplication::activeWindow());
  // A blank or all-space title falls back to the application name.
  message.setWindowTitle(QString::fromStdString(request.title).trimmed().isEmpty()
                             ? QApplication::applicationName()
                             : QString::fromStdString(request.title));
  QString text = QString::fromStdString(request.prompt);
  // CRLF pairs are replaced first so that each becomes one line break, not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  message.setText(text);
  message.setIcon(IconOf(request.buttons));
  const std::vector<int> codes = ButtonCodes(request.buttons);
  std::vector<QPushButton*> pushes;
  for (int code : codes) pushes.push_back(message.addButton(ButtonText(code), ButtonRole(code)));
  // DefaultButton3 is tested first, so when both bits are set the third button wins.
  std::size_t defaultIndex = (request.buttons & box::DefaultButton3)   ? 2
                             : (request.buttons & box::DefaultButton2) ? 1
                                                                       : 0;
  // A default beyond the set falls back to the first: YesNo with DefaultButton3 defaults to Yes.
  if (defaultIndex >= pushes.size()) defaultIndex = 0;
  message.setDefaultButton(pushes[defaultIndex]);
  // Esc presses Cancel when the set has it, or the only button when there is one. AbortRetryIgnore
  // and YesNo get no escape button.
  const auto cancel = std::find(codes.begin(), codes.end(), box::Cancel);
  if (cancel != codes.end()) {
    message.setEscapeButton(pushes[cancel - codes.begin()]);
  } else if (codes.size() == 1) {
    message.setEscapeButton(pushes[0]);
  }
  if ((request.buttons & box::HelpButton) && !request.helpFile.empty()) {
    // Help opens the topic and leaves the box open.
    QPushButton* help = message.addButton(QStringLiteral("&Help"), QMessageBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    // The button is named cmdHelp so that F1 presses it.
    UseF1ForHelpButtons();
    // Drops the connections made when the button was added, so only the lambda below answers a
    // click.
    help->disconnect();
    QObject::connect(help, &QPushButton::clicked,
                     [&request] { ShowHelpContext(request.helpFile, request.context); });
  }
  message.exec();
  // The clicked button is matched back to its code by position; Help is not among the buttons
  // matched.
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    if (message.clickedButton() == pushes[i]) return codes[i];
  }
  // No code button was chosen, so the result is the one MsgBox gives without a window.
  return DefaultButtonResult(request.buttons);
}

}  // namespace

int DefaultButtonResult(int buttons) {
  const std::vector<int> codes = ButtonCodes(buttons);
  // A set that has Cancel answers Cancel. Otherwise the default button answers: YesNo with
  // DefaultButton2 gives No.
  if (std::find(codes.begin(), codes.end(), box::Cancel) != codes.end()) return box::Cancel;
  std::size_t index = (buttons & box::DefaultButton3) ? 2 : (buttons & box::DefaultButton2) ? 1 : 0;
  return codes[index < codes.size() ? index : 0];
}

int MsgBox(const MessageBoxRequest& request) {
  // A responder takes precedence over testing mode.
  if (Responder()) return Responder()(request);
  if (TestingMode() || QApplication::instance() == nullptr) {
    std::cerr << "[message box without responder] " << request.title << ": " << request.prompt
              << '\n';
    return DefaultButtonResult(request.buttons);
  }
  return ShowQtBox(request);
}

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  MessageBoxRequest request;
  request.prompt = prompt;
  request.buttons = buttons;
  request.title = title;
  // Every other field of the request keeps its default.
  return MsgBox(request);
}

MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder) {
  // The previous responder is returned so that a caller can put it back.
  MessageBoxResponder previous = std::move(Responder());
  Responder() = std::move(responder);
  return previous;
}

}  // namespace platform
