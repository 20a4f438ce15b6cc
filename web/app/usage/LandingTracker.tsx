// Records the visitor's landing once per tab; a reload in the same tab does not count again.
import { useEffect, useState } from "react";
import { useLocation } from "react-router";
import { keep, readKept } from "../../storage";
import { landingProperties } from "./landingEvent";
import type { Track } from "./usageEvents";

const sentKey = "quvo_landing_sent";

// Marks the tab while asking. A storage that refuses access cannot remember the mark, but the event
// still goes out.
function isFirstLandingOfTab(): boolean {
  if (readKept(sentKey, "sessionStorage") !== null) return false;
  keep(sentKey, "1", "sessionStorage");
  return true;
}

export function LandingTracker({ track }: { track: Track }) {
  const location = useLocation();
  // Only the address the page was loaded at is a landing; later navigations are not.
  const [landing] = useState(() => ({ pathname: location.pathname, search: location.search }));
  useEffect(() => {
    if (isFirstLandingOfTab()) track("landing", landingProperties(landing, document.referrer));
  }, [landing, track]);
  return null;
}
