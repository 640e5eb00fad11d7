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
# Composing and forwarding mail, the mailbox and its clean-up.
list(APPEND LUMIVEX_CLIENT_SOURCES
  mail/mail_composer.cpp
  mail/send_new_mail.cpp
  mail/forward_open_mail.cpp
  mail/mail_list_steps.cpp
  mail/mailbox.cpp
  mail/saved_mail.cpp
  mail/mail_deletion.cpp
  mail/mail_sweeps.cpp
)
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  mail/mail_row.cpp
  mail/forward_subject.cpp
  mail/mail_sweep_rules.cpp
  mail/mail_sweep.cpp
)
# Member profile, mail preferences, parental controls and file-transfer status.
list(APPEND LUMIVEX_CLIENT_SOURCES
  mail/operation_deadline.cpp
  mail/member_profile.cpp
  mail/mail_preferences.cpp
  mail/download_status.cpp
  mail/master_account.cpp
)
