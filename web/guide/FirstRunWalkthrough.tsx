// The five-step spotlight tour over the talk screen. Enter or Space go on, Escape or "Skip" end it;
// ending it in any way stores the seen flag. Drawn into the document's body, so that it dims the
// header as well as the screen.
import { useEffect, useRef, useState } from "react";
import { useHasAuthToken } from "../api";
import { useTranslator } from "../i18n";
import { ModalDialog } from "../dialog";
import { SpotlightCutout } from "./SpotlightCutout";
import { markWalkthroughSeen } from "./walkthroughSeen";
import { useTargetBox } from "./useTargetBox";
import { cardUnder, placement, ringAround, walkthroughSteps } from "./walkthroughSteps";

export interface FirstRunWalkthroughProps {
  /** Called once the tour is finished or skipped. */
  onDone: () => void;
}

/** A button of the card takes Enter and Space itself ("Skip" focused and pressed skips); one under the
 * tour does not, or the key would press what the tour covers. */
function isOwnButton(card: HTMLElement | null, target: EventTarget | null): boolean {
  return target instanceof Element && target.closest("button") !== null && card?.contains(target) === true;
}

function StepMarks({ current }: { current: number }) {
  return (
    <div aria-hidden="true" className="mt-3 flex items-center gap-1.5">
      {walkthroughSteps.map((step, index) => (
        <span key={step.texts} className={index === current ? "h-1 w-3 rounded-full bg-white" : "h-1 w-1 rounded-full bg-white/30"} />
      ))}
    </div>
  );
}

export function FirstRunWalkthrough({ onDone }: FirstRunWalkthroughProps) {
  const t = useTranslator("walkthrough");
  const [current, setCurrent] = useState(0);
  const card = useRef<HTMLDivElement>(null);
  const step = walkthroughSteps[current]!;
  const isLast = current === walkthroughSteps.length - 1;
  const target = useTargetBox(step.target);
  const isSignedIn = useHasAuthToken();
  // Signed out, the account step points at "Sign in": the menu's dot is not there to tap.
  const text = step.texts === "account" && !isSignedIn ? t("account.signedOut") : t(`${step.texts}.text`);
  const cardPlace = target && step.isCardUnderTarget ? cardUnder(target, window.innerWidth) : placement(step.card.across, step.card.down);

  const finish = () => {
    markWalkthroughSeen();
    onDone();
  };
  const advance = () => (isLast ? finish() : setCurrent(current + 1));
  const keys = useRef({ advance, finish });
  keys.current = { advance, finish };

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if ((event.code === "Enter" || event.code === "Space") && !isOwnButton(card.current, event.target)) {
        event.preventDefault();
        keys.current.advance();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  // The layer lets clicks through, as the spotlight's veil does: the tour points at the screen, it
  // does not take it away. Only the card itself answers the pointer.
  return (
    <ModalDialog label={t(`${step.texts}.title`)} onClose={finish} closesOnOutside={false} initialFocus={card} layerClassName="pointer-events-none z-50" className="">
      <SpotlightCutout spotlight={step.spotlight} ring={target ? ringAround(target) : undefined} />
      <div
        ref={card}
        tabIndex={-1}
        data-testid="walkthrough-card"
        style={{ ...cardPlace, width: "min(420px, calc(100vw - 32px))" }}
        className="pointer-events-auto fixed z-50 rounded-2xl border border-white/10 bg-neutral-900/80 p-5 text-white shadow-2xl outline-none backdrop-blur-xl"
      >
        <h2 className="text-base font-medium">
          {t(`${step.texts}.title`)}
        </h2>
        <StepMarks current={current} />
        <p className="mt-3 text-sm leading-relaxed text-white/70">{text}</p>
        <div className="mt-5 flex items-center justify-end gap-4">
          {isLast ? null : (
            <button type="button" onClick={finish} className="text-xs text-white/50 transition-colors hover:text-white">
              {t("skip")}
            </button>
          )}
          <button
            type="button"
            onClick={advance}
            className="rounded-full bg-white px-5 py-2 text-xs font-medium text-black transition-opacity hover:opacity-90"
          >
            {isLast ? t("go") : t("next")}
          </button>
        </div>
      </div>
    </ModalDialog>
  );
}
