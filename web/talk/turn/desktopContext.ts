// The desktop's context that goes with every talk request: gathered from the shell on each toggle, the
// clipboard from its own event, and all of it held until replaced. The data-access switches are read
// again for each request, so a source switched off since it was gathered is dropped, not sent.
import type { DataAccess } from "../../memory";
import { desktopContext as shell } from "../../native";
import { noDesktopContext, type DesktopMembers } from "./talkRequest";
import { reportDropped } from "../../logging";

const kCalendarDays = 7;
const kEmailCount = 10;
const kNoneAnswer = "[]";

export type ReadDataAccess = () => Promise<DataAccess>;

/** Switches that cannot be read count as off: nothing private leaves on a guess. */
const allSourcesOff: Readonly<DataAccess> = {
  calendar: false,
  reminders: false,
  email: false,
  clipboard: false,
  screen: false,
};

function orElse<T>(answer: Promise<T>, fallback: T): Promise<T> {
  return answer.catch(reportDropped("desktopContext: answer", fallback));
}

/** The switched source's answer, nothing while it is off, and "[]" when the call fails. */
function switched(isOn: boolean, answer: () => Promise<string>): Promise<string> {
  return isOn ? orElse(answer(), kNoneAnswer) : Promise.resolve("");
}

export class DesktopContext {
  private held: DesktopMembers = { ...noDesktopContext };

  constructor(private readonly readAccess: ReadDataAccess) {}

  /** Asks the shell for everything at once; each failing source gives its empty value. */
  async gather(): Promise<void> {
    const access = await this.switches();
    const [screenshot, window, focusedText, calendar, reminders, email, battery, focusMode] = await Promise.all([
      access.screen ? orElse(shell.captureScreen(), "") : Promise.resolve(""),
      orElse(shell.getActiveWindow(), []),
      orElse(shell.getFocusedText(), ""),
      switched(access.calendar, () => shell.getCalendarEvents(kCalendarDays)),
      switched(access.reminders, () => shell.getReminders()),
      switched(access.email, () => shell.readEmail(kEmailCount)),
      orElse(shell.getBatteryStatus(), ""),
      orElse(shell.getFocusMode(), ""),
    ]);
    const activeWindow = window.filter((member) => member !== "").join(" — ");
    this.held = { ...this.held, screenshot, activeWindow, focusedText, calendar, reminders, email, battery, focusMode };
  }

  /** The text just copied replaces the held one while the clipboard switch is on. */
  async takeClipboard(text: string): Promise<void> {
    if ((await this.switches()).clipboard) this.held.clipboard = text;
  }

  /** What this request may carry; a source whose switch is off now is cleared as well as left out. */
  async forRequest(): Promise<DesktopMembers> {
    const access = await this.switches();
    if (!access.screen) this.held.screenshot = "";
    if (!access.calendar) this.held.calendar = "";
    if (!access.reminders) this.held.reminders = "";
    if (!access.email) this.held.email = "";
    if (!access.clipboard) this.held.clipboard = "";
    return { ...this.held };
  }

  private switches(): Promise<DataAccess> {
    return this.readAccess().catch(reportDropped("desktopContext: readAccess", allSourcesOff));
  }
}
