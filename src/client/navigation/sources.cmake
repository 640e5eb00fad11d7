# Navigation and chat-room tools: append this folder's sources.
list(APPEND LUMIVEX_CLIENT_SOURCES
)
# Portable parts of this folder (texts and rules, tested natively too).
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  navigation/instant_message_text.cpp
)
# Member list, ignoring, keywords and menu commands.
list(APPEND LUMIVEX_CLIENT_SOURCES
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
