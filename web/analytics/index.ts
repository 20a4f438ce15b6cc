// What the rest of the front end may use of usage events, experiments and the onboarding flag.
export { getVariant, type Variant } from "./experiments";
export { onboardingMetadataKey, setOnboardingFlag } from "./onboardingFlag";
export { getSessionId } from "./sessionId";
export { track, type EventProperties } from "./track";
export { useOnboardingDone } from "./useOnboardingDone";
export { useVariant } from "./useVariant";
