// The privacy policy and terms links that the consent line and the foot line embed.
import { Link } from "react-router";
import type { RichParams } from "../../../i18n";
import { legalLinkClass } from "./formStyles";

export const legalLinks: RichParams = {
  privacy: (chunk) => (
    <Link to="/legal/privacy" className={legalLinkClass}>
      {chunk}
    </Link>
  ),
  terms: (chunk) => (
    <Link to="/legal/terms" className={legalLinkClass}>
      {chunk}
    </Link>
  ),
};
