// The home hero's experiment: this browser's variant, its impression once per mount in the browser, and
// the click on its call to action.
import { useCallback, useEffect, useRef } from "react";
import { track, useVariant, type Variant } from "../../analytics";
import { useClientHydrated } from "../../api";

export const kHeroExperiment = "hero";

export interface HeroExperiment {
  variant: Variant;
  recordClick: () => void;
}

export function useHeroExperiment(): HeroExperiment {
  const variant = useVariant(kHeroExperiment);
  const isInBrowser = useClientHydrated();
  // Effects may run twice for one mount (strict mode); the impression is counted once.
  const hasRecorded = useRef(false);
  useEffect(() => {
    if (!isInBrowser || hasRecorded.current) return;
    hasRecorded.current = true;
    track("ab_impression", { experiment: kHeroExperiment, variant });
  }, [isInBrowser, variant]);
  const recordClick = useCallback(() => track("ab_cta_click", { experiment: kHeroExperiment, variant }), [variant]);
  return { variant, recordClick };
}
