# What a vendor sets when building; it reaches the code through "toolkit/BuildSettings.h".

set(LUMID_EXIT_KEY "Zp4kWy8nCs3J" CACHE STRING "Key password of the stored exit password")
set(LUMID_START_KEY "Hq7vLm2xTe9R" CACHE STRING "Key password of the stored start password")
set(LUMID_EDIT_KEY "Bn5rYt8wKq2M" CACHE STRING "Key password of the stored edit password")
set(LUMID_CONTAINER_KEY "Lx3jPv6sDh9F" CACHE STRING "Key password of the stored container password")
set(LUMID_UPLOAD_KEY "C47E02B9A815FD63" CACHE STRING "Key password of the stored FTP password")

set(LUMID_VENDOR "Vantrelo" CACHE STRING "Company name and copyright holder")
set(LUMID_VENDOR_ADDRESS "" CACHE STRING "Postal address, its lines separated by |")
set(LUMID_VENDOR_PHONE "" CACHE STRING "Phone and fax lines, separated by |")
set(LUMID_VENDOR_MAIL "" CACHE STRING "Mail address")
set(LUMID_COPYRIGHT_YEAR "2026" CACHE STRING "First year of the copyright line")

# Without an address nothing is fetched and its link is hidden.
set(LUMID_HOMEPAGE_URL "" CACHE STRING "The vendor's web site")
set(LUMID_MATERIAL_URL "" CACHE STRING "Page with further pictures and sounds")
set(LUMID_ENCODER_URL "" CACHE STRING "Download page of the video encoder")
set(LUMID_CONTACT_DATA_URL "" CACHE STRING "File with the current contact data for the about box")
set(LUMID_FEEDBACK_URL "" CACHE STRING "Feedback page, with one %s for the program identifier")
set(LUMID_THESAURUS_URL "" CACHE STRING "Page from which a thesaurus can be downloaded")
set(LUMID_DICTIONARIES_URL "" CACHE STRING "Page about downloading and editing dictionaries")
set(LUMID_VERSION_FILE_URL "" CACHE STRING "Version file of the update check")
set(LUMID_DOWNLOAD_URL "" CACHE STRING "Download page of a new version; ##PROG## stands for the program identifier")
set(LUMID_CHANGES_URL "" CACHE STRING "Page that lists the changes; ##PROG## stands for the program identifier")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in" "${PROJECT_BINARY_DIR}/generated/toolkit/BuildSettings.h" @ONLY)
