# Mail and account tools: append this folder's sources.
list(APPEND LUMIVEX_CLIENT_SOURCES
)
