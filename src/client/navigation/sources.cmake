# Navigation and chat-room tools: append this folder's sources.
list(APPEND LUMIVEX_CLIENT_SOURCES
)
# Portable parts of this folder (texts and rules, tested natively too).
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  navigation/instant_message_text.cpp
)
# Open mail, error window, multi-line chat and closing the mail windows.
list(APPEND LUMIVEX_CLIENT_SOURCES
  navigation/open_mail.cpp
  navigation/error_window.cpp
  navigation/chat_lines.cpp
  navigation/close_mail_windows.cpp
)
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  navigation/error_entry_text.cpp
  navigation/chat_lines_plan.cpp
)
# Member list, ignoring, keywords and menu commands.
list(APPEND LUMIVEX_CLIENT_SOURCES
  navigation/client_window_tree.cpp
  navigation/member_list.cpp
  navigation/member_ignore.cpp
  navigation/keywords.cpp
  navigation/menu_commands.cpp
)
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  navigation/member_record.cpp
  navigation/member_matching.cpp
  navigation/bold_initials.cpp
  navigation/keyword_links.cpp
  navigation/menu_text_match.cpp
)
# Instant messages, their switches and the messenger's buddy-list name.
list(APPEND LUMIVEX_CLIENT_SOURCES
  navigation/instant_messages.cpp
  navigation/buddy_list.cpp
  navigation/instant_message_switches.cpp
)
