// The element of the root route, around every page: the voice-state context, the shell's listeners,
// the shortcut sheet, the store-reset and session-ended notices, the header, the sign-in guard and the
// chores that follow the signed-in state.
import { useLocation } from "react-router";
import { useHasAuthToken } from "../api";
import { useAtRestKey, useMemorySync } from "../memory";
import { TalkScreen } from "../talk";
import { talkPath } from "./appPaths";
import { HeaderBar } from "./header";
import { NavigateListener } from "./links";
import { SessionEndedNotice, StoreResetNotice } from "./notices";
import { OnboardingGate, useOnboardingShown } from "./OnboardingGate";
import { PageRegion } from "./PageRegion";
import { ShortcutOverlay } from "./shortcuts";
import { LandingTracker, track } from "./usage";
import { useAdminFlag } from "./useAdminFlag";
import { useAppReadySignal } from "./useAppReadySignal";
import { useSignInGuard } from "./useSignInGuard";
import { useVoiceState, VoiceStateProvider } from "./VoiceStateContext";

/** Inside the provider, so the talk screen writes the voice state the header reads. */
function TalkScreenPlace({ isVisible, isAdmin, isOnboarding }: { isVisible: boolean; isAdmin: boolean; isOnboarding: boolean }) {
  const { setVoiceState, registerControl } = useVoiceState();
  return (
    <TalkScreen
      isVisible={isVisible}
      onboardingActive={isOnboarding}
      initialIsAdmin={isAdmin}
      setVoiceState={setVoiceState}
      registerControl={registerControl}
    />
  );
}

export function RootLayout() {
  const { pathname } = useLocation();
  const isSignedIn = useHasAuthToken();
  // The flag is what the header and the talk screen receive as `initialIsAdmin`.
  const isAdmin = useAdminFlag(isSignedIn);
  useAppReadySignal();
  const mayShowPage = useSignInGuard(isSignedIn, pathname);
  // The at-rest cipher key and the memory sync follow `isSignedIn` here too, after the guard; the key
  // first, so that what the sync stores is sealed.
  useAtRestKey(isSignedIn);
  useMemorySync(isSignedIn);
  const isTalkPath = pathname === talkPath;
  const onboarding = useOnboardingShown(isSignedIn, pathname);

  return (
    <VoiceStateProvider>
      <LandingTracker track={track} />
      <NavigateListener />
      <ShortcutOverlay />
      <StoreResetNotice />
      <SessionEndedNotice />
      <OnboardingGate {...onboarding} />
      <HeaderBar initialIsAdmin={isAdmin} />
      {/* Mounted for the page's whole life, visible exactly on its path, so its session and listeners
          survive every visit to another page. */}
      <TalkScreenPlace isVisible={isTalkPath} isAdmin={isAdmin} isOnboarding={onboarding.isShown} />
      {!isTalkPath && mayShowPage ? <PageRegion /> : null}
    </VoiceStateProvider>
  );
}
