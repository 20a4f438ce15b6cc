// The frame both kinds of mission card share: icon, badge, the title and description that open and
// close the card, what an open card shows, and the footer with the join button.
import type { ReactNode } from "react";
import { Link } from "react-router";
import { useTranslator } from "../../i18n";

export type JoinState = "idle" | "joining" | "joined";

export interface MissionCardFrameProps {
  icon: string;
  badge: string;
  title: string;
  description: string;
  /** Beneath the description (chips, the steps teaser). */
  facts?: ReactNode;
  isOpen: boolean;
  onToggle: () => void;
  /** What the open card shows before its feedback link. */
  details: ReactNode;
  feedbackPath: string;
  feedbackLabel: string;
  footer: ReactNode;
  joinState: JoinState;
  onJoin: () => void;
}

export function MissionCardFrame(props: MissionCardFrameProps) {
  const t = useTranslator("missionCard");
  return (
    <article className="flex flex-col gap-3 rounded-2xl border border-white/10 bg-zinc-950 p-4">
      <div className="flex items-start gap-3">
        <span aria-hidden="true" className="text-2xl leading-none">
          {props.icon}
        </span>
        <button type="button" onClick={props.onToggle} aria-expanded={props.isOpen} className="flex min-w-0 flex-1 flex-col gap-1 text-left">
          <span className="self-start rounded-full border border-white/15 px-2 py-0.5 text-[10px] uppercase tracking-wider text-zinc-400">
            {props.badge}
          </span>
          <span className="font-medium text-white">{props.title}</span>
          <span className={`text-sm text-zinc-400 ${props.isOpen ? "" : "line-clamp-2"}`}>{props.description}</span>
        </button>
      </div>
      {props.facts}
      {props.isOpen ? (
        <div className="flex flex-col gap-3 border-t border-white/10 pt-3 text-sm">
          {props.details}
          <Link to={props.feedbackPath} className="flex items-center justify-between gap-2 text-zinc-300 hover:text-white">
            <span>{props.feedbackLabel}</span>
            <span className="shrink-0 text-xs text-sky-300">{t("feedbackLink")}</span>
          </Link>
        </div>
      ) : null}
      <div className="flex items-center justify-between gap-3 text-xs text-zinc-500">
        <span>{props.footer}</span>
        <button
          type="button"
          onClick={props.onJoin}
          disabled={props.joinState !== "idle"}
          className="rounded-full bg-white px-4 py-1.5 text-xs font-medium text-black transition-colors hover:bg-zinc-200 disabled:cursor-default disabled:bg-white/20 disabled:text-white"
        >
          {props.joinState === "joined" ? t("joined") : props.joinState === "joining" ? t("joining") : t("join")}
        </button>
      </div>
    </article>
  );
}

/** The feedback page with the mission's category and the country chosen. */
export function feedbackPathFor(category: string | undefined, alpha3: string): string {
  return `/feedback?category=${encodeURIComponent(category ?? "")}&country=${encodeURIComponent(alpha3)}`;
}
