# Navigation and chat-room tools: append this folder's sources.
list(APPEND LUMIVEX_CLIENT_SOURCES
)
# Portable parts of this folder (texts and rules, tested natively too).
list(APPEND LUMIVEX_CLIENT_CORE_SOURCES
  navigation/instant_message_text.cpp
)
