// When the talk screen shows the first-run tour and the help drawer. The tour waits for the first-run
// wizard; otherwise it shows on request, or while unseen until it is finished in this page load.
import { useState } from "react";
import { useWalkthroughUnseen } from "../../guide";

export interface TalkGuides {
  isTourShown: boolean;
  isHelpOpen: boolean;
  finishTour: () => void;
  openHelp: () => void;
  closeHelp: () => void;
  /** The drawer's replay: it closes, and the tour starts again at its first step. */
  replayTour: () => void;
}

export function useTalkGuides(onboardingActive: boolean): TalkGuides {
  const isUnseen = useWalkthroughUnseen();
  const [isDoneHere, setDoneHere] = useState(false);
  const [isReplayAsked, setReplayAsked] = useState(false);
  const [isHelpOpen, setHelpOpen] = useState(false);
  return {
    isTourShown: !onboardingActive && (isReplayAsked || (isUnseen && !isDoneHere)),
    isHelpOpen,
    finishTour: () => {
      setReplayAsked(false);
      setDoneHere(true);
    },
    openHelp: () => setHelpOpen(true),
    closeHelp: () => setHelpOpen(false),
    replayTour: () => {
      setHelpOpen(false);
      setDoneHere(false);
      setReplayAsked(true);
    },
  };
}
