# Mail and account tools: append this folder's sources.
list(APPEND LUMIVEX_CLIENT_SOURCES
  mail/shared_steps.cpp
  mail/pumping_wait.cpp
  mail/toolbar_menu.cpp
  mail/member_window.cpp
  mail/send_instant_message.cpp
)
# Portable parts of this folder (texts and rules, tested natively too).
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  mail/master_account_lines.cpp
  mail/download_status_text.cpp
)
