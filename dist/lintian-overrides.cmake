# Run by cpack as it lays out the Debian package: lintian's notes on the package go
# where lintian looks for them, in the package alone.
file(INSTALL ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
     DESTINATION /usr/share/lintian/overrides
     RENAME tavola
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
