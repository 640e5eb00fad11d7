# Read by CTest as it starts in the cross tree. Inside scripts/wine-desktops.sh,
# LUMIVEX_DESKTOPS_FILE names the file that offers the Wine desktops as CTest's resource
# "desktops", so that a plain `ctest` there hands each end-to-end suite a desktop of its
# own. Elsewhere nothing is offered, and those suites take turns on the one desktop.
if(DEFINED ENV{LUMIVEX_DESKTOPS_FILE})
  set(CTEST_RESOURCE_SPEC_FILE "$ENV{LUMIVEX_DESKTOPS_FILE}")
endif()
