# Navigation and chat-room tools: append this folder's sources.
list(APPEND LUMIVEX_CLIENT_SOURCES
)
