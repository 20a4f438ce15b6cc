// The product's home: a black screen the orb fills, with a few faint controls at the bottom. Mounted
// once for the page's life; hidden, it draws nothing (the orb's frame loop pauses with it) but keeps its
// session, listeners and timers.
import { Suspense, useCallback, useEffect, useState } from "react";
import { useHasAuthToken } from "../../api";
import { FirstRunWalkthrough, HelpPanel } from "../../guide";
import { ParticleOrb } from "../../orb";
import { deviceTraits } from "../../platform";
import { AttachmentChip, canCaptureDisplay } from "../attachments";
import { DocumentPanel } from "../document";
import { kFirstOrbFrameMark } from "./firstOrbFrameMark";
import { FeedbackDialog } from "../feedback";
import { InferenceModeMenu, useInferenceMode, useLocalModels } from "../inference";
import { MeetingChip } from "../meeting";
import { MicrophoneScreen } from "../listening";
import { StarterPrompts } from "./StarterPrompts";
import { TalkBanners } from "./TalkBanners";
import { TalkForm } from "./TalkForm";
import { startTalkScreen } from "./talkScreenStart";
import { TalkToolbar } from "./TalkToolbar";
import { TextPanel } from "./TextPanel";
import { useAttachments } from "../attachments";
import { useFeedbackDialog } from "../feedback";
import { useMeeting } from "../meeting";
import { useOnline } from "./useOnline";
import { useTalkGuides } from "./useTalkGuides";
import { browserSessionDeps, useTalkSession, type TalkSessionBindings, type TalkSessionDeps } from "../session";

export interface TalkScreenProps {
  /** True on "/talk"; hidden the screen keeps running. */
  isVisible: boolean;
  /** The first-run wizard is showing; the walkthrough waits for it. */
  onboardingActive: boolean;
  /** The header's administrator flag; the screen itself does not use it. */
  initialIsAdmin: boolean;
  setVoiceState: TalkSessionBindings["setVoiceState"];
  registerControl: TalkSessionBindings["registerControl"];
  /** What the session is made with; the browser's own unless a test gives its fakes. */
  deps?: () => TalkSessionDeps;
}

export function TalkScreen({ isVisible, onboardingActive, setVoiceState, registerControl, deps: makeDeps }: TalkScreenProps) {
  const [deps] = useState(() => (makeDeps ?? browserSessionDeps)());
  const { session, snapshot } = useTalkSession({ setVoiceState, registerControl, deps: () => deps });
  useEffect(() => startTalkScreen(deps.timers), [deps]);
  const isOnline = useOnline();
  const isSignedIn = useHasAuthToken();
  const mode = useInferenceMode();
  const [isTextShown, setTextShown] = useState(false);
  const [isMenuOpen, setMenuOpen] = useState(false);
  const feedback = useFeedbackDialog(session, deps);
  const attachments = useAttachments(session);
  const meeting = useMeeting(session, deps.timers);
  const guides = useTalkGuides(onboardingActive);
  const localModels = useLocalModels();
  const { orb, micScreen } = snapshot;
  const [traits] = useState(deviceTraits);
  const isVoiceSession = snapshot.sessionActive && !snapshot.textMode;
  const onFirstOrbFrame = useCallback(() => performance.mark(kFirstOrbFrameMark), []);

  return (
    <div hidden={!isVisible} data-testid="talk-screen" className="fixed inset-0 overflow-hidden bg-black text-white">
      <ParticleOrb
        className="pointer-events-none absolute inset-0"
        deviceTraits={traits}
        state={snapshot.voiceState}
        amplitude={session?.amplitude ?? 0}
        shape={orb.shape}
        customPositions={orb.customPositions}
        color={orb.colour}
        animation={orb.animation}
        shapeLoading={orb.shapeLoading}
        isPaused={!isVisible}
        onFirstFrame={onFirstOrbFrame}
      />
      {micScreen ? null : <div data-testid="talk-tap" className="absolute inset-0" onClick={() => session?.tap()} />}
      {/* Both sit over the header too, so they draw into the document's body: only while the screen shows. */}
      {isVisible && guides.isTourShown ? <FirstRunWalkthrough onDone={guides.finishTour} /> : null}
      {isVisible && guides.isHelpOpen ? (
        <Suspense fallback={null}>
          <HelpPanel onClose={guides.closeHelp} onReplayWalkthrough={guides.replayTour} />
        </Suspense>
      ) : null}
      {micScreen ? (
        <MicrophoneScreen
          nativeDenied={micScreen.nativeDenied}
          onOpenSettings={() => session?.openMicSettings()}
          onTryAgain={() => session?.retryMicrophone()}
          onTypeInstead={() => session?.typeInstead()}
        />
      ) : null}
      <TalkBanners
        pushToTalk={micScreen ? null : snapshot.pushToTalk}
        isOffline={!isOnline}
        error={snapshot.error}
        canRetry={snapshot.lastAsked !== ""}
        onRetry={() => session?.retry()}
      />
      {isTextShown ? <TextPanel said={snapshot.transcript || snapshot.lastAsked} reply={snapshot.reply} /> : null}
      {isMenuOpen ? <InferenceModeMenu currentMode={mode} isSignedIn={isSignedIn} localModels={localModels} onClose={() => setMenuOpen(false)} /> : null}
      {micScreen ? null : (
        <div className="pointer-events-none absolute inset-x-0 bottom-0 flex flex-col items-center gap-3 px-4 pb-5 [&>*]:pointer-events-auto">
          <AttachmentChip
            attachmentLabel={snapshot.attachmentLabel}
            fileName={snapshot.fileName}
            onRemove={() => session?.clearAttachments()}
          />
          <MeetingChip meeting={meeting} />
          {snapshot.sessionActive || guides.isTourShown ? null : <StarterPrompts session={session} />}
          {guides.isTourShown ? null : <TalkForm session={session} snapshot={snapshot} />}
          <TalkToolbar
            isVoiceSession={isVoiceSession}
            isMuted={snapshot.muted}
            isTextShown={isTextShown}
            canShareScreen={canCaptureDisplay()}
            meeting={meeting.isSupported ? { isCapturing: meeting.isCapturing, onToggle: meeting.toggle } : undefined}
            onToggleMute={() => session?.toggleMute()}
            onToggleText={() => setTextShown((shown) => !shown)}
            onPhoto={attachments.photo}
            onShareScreen={attachments.shareScreen}
            onAttachFile={attachments.attachFile}
            onFeedback={feedback.open}
            onInferenceMode={() => setMenuOpen((open) => !open)}
            onHelp={guides.openHelp}
          />
        </div>
      )}
      {attachments.inputs}
      {feedback.state.isOpen ? (
        <FeedbackDialog
          state={feedback.state}
          onClose={feedback.close}
          onSend={() => void feedback.send()}
          onToggleDictation={feedback.toggleDictation}
          onType={feedback.setType}
          onMessage={feedback.setMessage}
        />
      ) : null}
      {snapshot.document?.isOpen ? <DocumentPanel document={snapshot.document} onClose={() => session?.closeDocument()} /> : null}
    </div>
  );
}
