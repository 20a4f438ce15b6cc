// The toolbar under the text form, faint until hovered. Each button's name is its text, shown as a
// tooltip of the page's own: the engine's tooltip for a title stays as it was drawn when a click
// changes the title under the pointer, so a toggle's tooltip would name the state it just left.
import type { ReactNode } from "react";
import { useTranslator } from "../../i18n";
import { CameraIcon, FeedbackIcon, HelpIcon, MeetingIcon, MicIcon, MicOffIcon, ModelIcon, PaperclipIcon, ScreenIcon, TextIcon } from "../TalkIcons";

export interface TalkToolbarProps {
  isVoiceSession: boolean;
  isMuted: boolean;
  isTextShown: boolean;
  canShareScreen: boolean;
  /** Only where the shell can transcribe a meeting. */
  meeting?: { isCapturing: boolean; onToggle: () => void };
  onToggleMute: () => void;
  onToggleText: () => void;
  onPhoto: () => void;
  onShareScreen: () => void;
  onAttachFile: () => void;
  onFeedback: () => void;
  onInferenceMode: () => void;
  onHelp: () => void;
}

function ToolButton({ title, onClick, className = "", children }: { title: string; onClick: () => void; className?: string; children: ReactNode }) {
  return (
    <span className="group relative flex">
      <button
        type="button"
        aria-label={title}
        onClick={onClick}
        // A colour given replaces white rather than competing with it: the stylesheet's order would pick white.
        className={`rounded-full p-2 hover:bg-white/10 ${className || "text-white"}`}
      >
        {children}
      </button>
      <span
        aria-hidden="true"
        data-testid="tool-tip"
        className="pointer-events-none absolute bottom-full left-1/2 mb-2 -translate-x-1/2 whitespace-nowrap rounded-md bg-neutral-900 px-2 py-1 text-xs text-white opacity-0 shadow-lg transition-opacity group-hover:opacity-100 group-hover:delay-500 group-has-[:focus-visible]:opacity-100"
      >
        {title}
      </span>
    </span>
  );
}

export function TalkToolbar(props: TalkToolbarProps) {
  const t = useTranslator("talk");
  return (
    <div data-testid="talk-toolbar" className="flex items-center gap-1 opacity-30 transition-opacity hover:opacity-70 focus-within:opacity-70">
      {props.isVoiceSession ? (
        <ToolButton
          title={props.isMuted ? t("unmuteMic") : t("muteMic")}
          onClick={props.onToggleMute}
          className={props.isMuted ? "text-red-400" : ""}
        >
          {props.isMuted ? <MicOffIcon /> : <MicIcon />}
        </ToolButton>
      ) : null}
      <ToolButton title={props.isTextShown ? t("hideText") : t("showText")} onClick={props.onToggleText}>
        <TextIcon />
      </ToolButton>
      <ToolButton title={t("sendPhoto")} onClick={props.onPhoto}>
        <CameraIcon />
      </ToolButton>
      {props.canShareScreen ? (
        <ToolButton title={t("shareScreen")} onClick={props.onShareScreen}>
          <ScreenIcon />
        </ToolButton>
      ) : null}
      {props.meeting ? (
        <ToolButton
          title={props.meeting.isCapturing ? t("stopMeeting") : t("transcribeMeeting")}
          onClick={props.meeting.onToggle}
          className={props.meeting.isCapturing ? "text-red-400" : ""}
        >
          <MeetingIcon />
        </ToolButton>
      ) : null}
      <ToolButton title={t("attachFile")} onClick={props.onAttachFile}>
        <PaperclipIcon />
      </ToolButton>
      <ToolButton title={t("sendFeedback")} onClick={props.onFeedback}>
        <FeedbackIcon />
      </ToolButton>
      <ToolButton title={t("switchInferenceMode")} onClick={props.onInferenceMode}>
        <ModelIcon />
      </ToolButton>
      <ToolButton title={t("help")} onClick={props.onHelp}>
        <HelpIcon />
      </ToolButton>
    </div>
  );
}
