# Who and what the program says it is, for Linux and Windows alike: one place.
set(VAZAVOD_APP_ID "org.vazavod.Vazavod")
set(VAZAVOD_CAMPAIGN_MIME "application/x-korvane3d-campaign")
set(VAZAVOD_HOMEPAGE "https://vazavod.org/")
set(VAZAVOD_DEVELOPER "The Vazavod developers")
set(VAZAVOD_MAINTAINER "Vazavod developers <dev@vazavod.org>")
set(VAZAVOD_LICENSE "GPL-3.0-or-later")
set(VAZAVOD_RELEASE_DATE "2026-12-16")
set(VAZAVOD_RELEASE_DATE_RFC2822 "Wed, 16 Dec 2026 12:00:00 +0000")

target_compile_definitions(vazavod_app PRIVATE VAZAVOD_APP_ID="${VAZAVOD_APP_ID}")
