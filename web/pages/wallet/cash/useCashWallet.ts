// The cash tab's data: provisioning once on opening, the setup challenge and its poll, the summary
// (reloaded after a send), sending and the top-up page. Nothing of it is kept on the device.
import { useCallback, useEffect, useRef, useState } from "react";
import { bestEffort, reportDropped } from "../../../logging";
import { openExternal } from "../../../native";
import { challengeIncomplete, pollUntilReady, runWalletChallenge } from "./walletChallenge";
import { fetchSummary, provisionWallet, startSend, startTopUp } from "../walletApi";
import type { Note } from "../NoteLine";
import type { WalletSummary } from "../walletRecords";
import { loadWalletSdk } from "./walletSdk";
import { loadedOr, loadLimitSignal, serverErrorText, useLoad } from "../../shared";
import { chainOf, walletStateOf, type Chain, type WalletState } from "./walletState";

export const summaryReloadMs = 2500;

export type ActionNote = Note | null;

export interface CashWallet {
  state: WalletState;
  address: string;
  chain: Chain;
  summary: WalletSummary | null;
  summaryLoading: boolean;
  settingUp: boolean;
  setupError: string | null;
  setUp(): void;
  /** Asks for the wallet again after a provisioning call that failed. */
  retry(): void;
  send(to: string, amount: string): Promise<"sent" | string>;
  openingTopUp: boolean;
  topUpNote: ActionNote;
  addMoney(): void;
}

/** The server's `error` text or the SDK's own message; the given text for anything else (never the
 * raw "400: {…}" of a refusal, nor the engine's words for a lost connection). */
export function messageOr(error: unknown, fallback: string): string {
  return serverErrorText(error) ?? fallback;
}

export interface CashTexts {
  sendUnavailable: string;
  sendFailed: string;
  topUpUnavailable: string;
  topUpFailed: string;
}

export function useCashWallet(texts: CashTexts): CashWallet {
  const { load: provisionLoad, reload: retry, show: showProvision } = useLoad(
    (signal) => provisionWallet(loadLimitSignal(signal)),
    [],
    "useCashWallet: provisionWallet",
  );
  const provision = loadedOr(provisionLoad, undefined);
  const [summary, setSummary] = useState<WalletSummary | null>(null);
  const [summaryLoading, setSummaryLoading] = useState(false);
  const [settingUp, setSettingUp] = useState(false);
  const [setupError, setSetupError] = useState<string | null>(null);
  const [openingTopUp, setOpeningTopUp] = useState(false);
  const [topUpNote, setTopUpNote] = useState<ActionNote>(null);
  const mounted = useRef(true);
  const state: WalletState = provision === undefined ? provisionLoad.kind : walletStateOf(provision);

  // The actions below outlive a closed tab; what they end with is dropped then.
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  // A failed load keeps the summary already shown.
  const loadSummary = useCallback(() => {
    setSummaryLoading(true);
    fetchSummary()
      .then((loaded) => {
        if (mounted.current) setSummary(loaded);
      })
      .catch(reportDropped("useCashWallet: fetchSummary"))
      .finally(() => {
        if (mounted.current) setSummaryLoading(false);
      });
  }, []);

  useEffect(() => {
    if (state === "ready") loadSummary();
  }, [state, loadSummary]);

  const setUp = useCallback(() => {
    if (provision === undefined) return;
    setSettingUp(true);
    setSetupError(null);
    const run = async () => {
      const Sdk = await loadWalletSdk();
      await runWalletChallenge(provision, Sdk);
      return pollUntilReady(provisionWallet);
    };
    run()
      .then((ready) => {
        if (mounted.current) showProvision(ready);
      })
      .catch((error: unknown) => {
        if (mounted.current) setSetupError(messageOr(error, challengeIncomplete));
      })
      .finally(() => {
        if (mounted.current) setSettingUp(false);
      });
  }, [provision, showProvision]);

  const send = useCallback(
    async (to: string, amount: string): Promise<"sent" | string> => {
      try {
        const answer = await startSend(to.trim(), amount.trim());
        if (!answer.enabled || !answer.challengeId) return texts.sendUnavailable;
        await runWalletChallenge(answer, await loadWalletSdk());
      } catch (error) {
        return messageOr(error, texts.sendFailed);
      }
      setTimeout(() => {
        if (mounted.current) loadSummary();
      }, summaryReloadMs);
      return "sent";
    },
    [texts.sendUnavailable, texts.sendFailed, loadSummary],
  );

  const address = provision?.address ?? "";
  const chain = chainOf(provision?.blockchain);
  const addMoney = useCallback(() => {
    setOpeningTopUp(true);
    setTopUpNote(null);
    bestEffort(
      startTopUp(address, chain.network)
        .then((url) => {
          if (url === null) setTopUpNote({ kind: "info", text: texts.topUpUnavailable });
          else openExternal(url);
        })
        .catch((error: unknown) => setTopUpNote({ kind: "error", text: messageOr(error, texts.topUpFailed) }))
        .finally(() => {
          if (mounted.current) setOpeningTopUp(false);
        }),
      "opening the top-up page",
    );
  }, [address, chain.network, texts.topUpUnavailable, texts.topUpFailed]);

  return { state, address, chain, summary, summaryLoading, settingUp, setupError, setUp, retry, send, openingTopUp, topUpNote, addMoney };
}
