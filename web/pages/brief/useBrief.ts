// The brief page's data: loaded once signed in, generated again on request (one run at a time).
import { useCallback, useRef, useState } from "react";
import { getAccessToken, useHasAuthToken } from "../../api";
import { useLoad, type Load } from "../shared";
import { reportFailure } from "../../logging";
import type { Brief } from "./brief";
import { briefSources } from "./briefSources";
import { generateBrief, loadBrief, type BriefSources } from "./loadBrief";

/** A ready null is no brief yet; a failed load reads the same way, since generating is the way on. */
export type BriefState = { kind: "signedOut" } | Load<Brief | null>;

export interface BriefBindings {
  state: BriefState;
  generating: boolean;
  generate: () => void;
}

export function useBrief(sources: () => BriefSources = briefSources): BriefBindings {
  const signedIn = useHasAuthToken();
  const [generating, setGenerating] = useState(false);
  const running = useRef(false);
  const makeSources = useRef(sources);
  const { load, show } = useLoad(signedIn ? () => loadBrief(makeSources.current()) : null, [signedIn]);

  const generate = useCallback(() => {
    if (running.current || getAccessToken() === null) return;
    running.current = true;
    setGenerating(true);
    generateBrief(makeSources.current())
      .then((made) => show(made))
      .catch((error: unknown) => {
        reportFailure("useBrief: generateBrief", error);
        show(null);
      })
      .finally(() => {
        running.current = false;
        setGenerating(false);
      });
  }, [show]);

  return { state: signedIn ? load : { kind: "signedOut" }, generating, generate };
}
