// The first-run wizard over any page while a signed-in person has not finished it; loaded only when
// shown, so its location data never weighs on the other pages. Closing it hides it for this page load.
import { lazy, Suspense, useState } from "react";
import { useOnboardingDone } from "../analytics";

const OnboardingWizard = lazy(() => import("../pages/onboarding"));

export function mayShowOnboarding(pathname: string): boolean {
  return !pathname.startsWith("/signin") && !pathname.startsWith("/legal");
}

export function OnboardingGate({ isSignedIn, pathname }: { isSignedIn: boolean; pathname: string }) {
  const isDone = useOnboardingDone();
  const [isDismissed, setDismissed] = useState(false);
  if (!isSignedIn || isDone || isDismissed || !mayShowOnboarding(pathname)) return null;
  return (
    <Suspense fallback={null}>
      <OnboardingWizard onClose={() => setDismissed(true)} />
    </Suspense>
  );
}
