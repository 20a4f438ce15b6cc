// A referral address "/r/<id>" turns into sign-in remembering the referrer, in place of itself.
import { Navigate, useParams } from "react-router";
import { referralSignInPath } from "../appPaths";

export function ReferralRedirect() {
  const { id = "" } = useParams();
  return <Navigate to={referralSignInPath(id)} replace />;
}
