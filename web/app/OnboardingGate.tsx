// The first-run wizard over any page while a signed-in person has not finished it; loaded only when
// shown, so its location data never weighs on the other pages. Closing it hides it for this page load.
import { lazy, Suspense, useState } from "react";
import { useOnboardingDone } from "../analytics";

const OnboardingWizard = lazy(() => import("../pages/onboarding"));

export function mayShowOnboarding(pathname: string): boolean {
  return !pathname.startsWith("/signin") && !pathname.startsWith("/legal");
}

export interface OnboardingShown {
  isShown: boolean;
  dismiss: () => void;
}

/** Whether the wizard covers the page now; the talk screen's tour waits while it does. */
export function useOnboardingShown(isSignedIn: boolean, pathname: string): OnboardingShown {
  const isDone = useOnboardingDone();
  const [isDismissed, setDismissed] = useState(false);
  return {
    isShown: isSignedIn && !isDone && !isDismissed && mayShowOnboarding(pathname),
    dismiss: () => setDismissed(true),
  };
}

export function OnboardingGate({ isShown, dismiss }: OnboardingShown) {
  if (!isShown) return null;
  return (
    <Suspense fallback={null}>
      <OnboardingWizard onClose={dismiss} />
    </Suspense>
  );
}
